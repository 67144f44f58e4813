#!/usr/bin/env bash
# The Wine session of a test run: a throw-away WINEPREFIX, a virtual X display for the windows
# and a wineserver kept alive between the tests, all in one folder.
#
#   wine-session.sh start DIR   sets the session up in DIR (anything there before is removed)
#   wine-session.sh stop DIR    ends the session of DIR and removes DIR
set -euo pipefail

start() {
    local dir=$1
    stop "$dir"
    mkdir -p "$dir"
    # The first free display from :120 on, so that no window lands on somebody else's display.
    local number=120
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    echo ":$number" >"$dir/display"
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        sleep 0.1
    done

    export WINEPREFIX=$dir/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=:$number
    local started=$SECONDS
    # The server stays until stop, so the tests do not each wait for a new one.
    mkdir -p "$WINEPREFIX"
    wineserver --persistent >/dev/null 2>&1 </dev/null
    wineboot --init >"$dir/wineboot.log" 2>&1
    # Fonts for the windows and for the tests' offscreen platform, which reads one folder: Wine's
    # stand-ins for Windows' own (fonts-wine: Tahoma of the system's dialogs, Wingdings of the
    # password fields), which Wine finds only in the prefix's font folder, and Liberation Sans
    # with the metrics of Arial (fonts-liberation2).
    mkdir -p "$dir/fonts"
    ln -sf /usr/share/wine/fonts/*.ttf /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf \
        "$dir/fonts/"
    ln -sf "$dir"/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    echo "Wine session in $dir on display :$number, prefix made in $((SECONDS - started)) s"
}

stop() {
    local dir=$1
    [ -d "$dir" ] || return 0
    if [ -d "$dir/prefix" ]; then
        WINEPREFIX=$dir/prefix wineserver --kill 2>/dev/null || true
    fi
    if [ -f "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$dir"
}

case ${1:-} in
start) start "$2" ;;
stop) stop "$2" ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
