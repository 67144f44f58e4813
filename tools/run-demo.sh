#!/usr/bin/env bash
# Builds the assistant, lays out a demo installation under build/release/demo and starts the
# assistant there with "~zeigeform", beside a throw-away PostgreSQL server that stands in for the
# SQL Server of the Professional edition and is removed when the assistant ends. Without a display
# it runs on a virtual one with a small window manager, which a VNC viewer can reach on the
# loopback address.
#
#   tools/run-demo.sh           keeps what earlier runs set up, so that a further workstation can
#                               follow a first one as on a real network
#   tools/run-demo.sh --fresh   starts with a new demo installation
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

fresh=
case "${1:-}" in
"") ;;
--fresh) fresh=1 ;;
*) echo "usage: $0 [--fresh]" >&2; exit 2 ;;
esac

tools/install-deps.sh

build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

demo=$root/$build/demo
if [ -n "$fresh" ]; then
    rm -rf "$demo"
fi
kept=
[ -e "$demo/registry.reg" ] && kept=1

# Everything started here goes when the assistant ends, however it ends.
postgres_dir=
runtime=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$postgres_dir" ]; then tools/test-postgres.sh stop "$postgres_dir"; fi
    if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
}
trap cleanup EXIT

postgres=$(tools/test-postgres.sh start)
eval "$postgres"
postgres_dir=$KONTORA_TEST_PG_DIR

demo/lay-out.sh "$build" "$demo" "$KONTORA_TEST_PG_DRIVER"
assistant=$demo/Kontora/RizezuduDuzuzer/Client/InstAssist

# psqlODBC takes the port from here when the server name has none.
export PGPORT=$KONTORA_TEST_PG_PORT
# Qt keeps its runtime files there and warns without one; a private one when the session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
fi

echo
echo "Demo installation: $demo"
if [ -n "$kept" ]; then
    echo "  kept from earlier runs; tools/run-demo.sh --fresh starts with a new one"
fi
echo "  product folder:   $demo/Kontora (KTClient.cfg goes here)"
echo "  network share:    $demo/Netzlaufwerk (choose a shared data directory in it)"
echo "  registry store:   $demo/registry.reg"
echo "  Personal folders: $demo/Dokumente"
echo "  started programs: $demo/Kontora/started.log"
echo "  log of each run:  $demo/InstAssist.log"
echo
echo "Professional edition: a PostgreSQL server stands in for the SQL Server. Type"
printf '  SQL-Server:  %s\n' "127.0.0.1"
printf '  Login:       %s\n' "$KONTORA_TEST_PG_USER"
printf '  Kennwort:    %s\n' "$KONTORA_TEST_PG_PASSWORD"
echo "  (the password in both fields, exactly as shown)"
echo
echo "Further workstation: after a Small-Business or Professional run, start the demo again"
echo "without --fresh; the KTClient.cfg of that run is then in the product folder."

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "$assistant" "~zeigeform" "/log=\"$demo/InstAssist.log\""
    exit
fi

# The first free display from :90 on: Xvfb cannot start on one in use, and the assistant would
# then appear on somebody else's display.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
done
display=:$number
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
done
export DISPLAY=$display
# Titles, moving and closing for the assistant's window and its dialogs.
openbox --sm-disable >"$demo/openbox.log" 2>&1 &
pids+=($!)
# The first VNC port from 5900 on that nobody listens to on this machine.
port=5900
while ss -Hltn "sport = :$port" 2>/dev/null | grep -q .; do
    port=$((port + 1))
done
x11vnc -display "$display" -localhost -rfbport "$port" -nopw -forever -quiet >/dev/null 2>&1 &
pids+=($!)
"$assistant" "~zeigeform" "/log=\"$demo/InstAssist.log\"" &
assistant_pid=$!
# The picture once the window is on the screen; a busy machine takes its time.
for _ in $(seq 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Kontora :: Einrichtungsassistent"' && break
    sleep 0.1
done
# The window is mapped before it is painted; wait until the picture is no longer black.
for _ in $(seq 60); do
    import -window root "$demo/screenshot.png" 2>/dev/null || break
    [ "$(convert "$demo/screenshot.png" -format '%[fx:mean>0.01]' info: 2>/dev/null)" = 1 ] && break
    sleep 0.5
done
echo
echo "No display here: the assistant runs on the virtual display $display."
echo "  Watch and use it with a VNC viewer on 127.0.0.1:$port (loopback only)."
echo "  A picture of its first page: $demo/screenshot.png"
echo "  It ends when you close it; Ctrl+C ends it from here."
wait "$assistant_pid"
