#!/usr/bin/env bash
# Builds the assistant, lays out a demo installation under build/release/demo and starts the
# assistant there with "~zeigeform". Without a display it runs on a virtual one that a VNC viewer
# can reach on the loopback address.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-deps.sh

build=build/release
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

demo=$root/$build/demo
demo/lay-out.sh "$build" "$demo"
assistant=$demo/Kontora/RizezuduDuzuzer/Client/InstAssist
echo "Demo installation: $demo"
echo "  registry store:   $demo/registry.reg"
echo "  Personal folders: $demo/Dokumente"
echo "  started programs: $demo/Kontora/started.log"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$assistant" "~zeigeform"
fi

# The first free display from :90 on: Xvfb cannot start on one in use, and the assistant would
# then appear on somebody else's display.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
done
display=:$number
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
vnc=""
cleanup() { [ -n "$vnc" ] && kill "$vnc" 2>/dev/null; kill "$xvfb" 2>/dev/null; true; }
trap cleanup EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
done
export DISPLAY=$display
# The first VNC port from 5900 on that nobody listens to on this machine.
port=5900
while ss -Hltn "sport = :$port" 2>/dev/null | grep -q .; do
    port=$((port + 1))
done
x11vnc -display "$display" -localhost -rfbport "$port" -nopw -forever -quiet >/dev/null 2>&1 &
vnc=$!
"$assistant" "~zeigeform" &
assistant_pid=$!
sleep 2
import -window root "$demo/screenshot.png" 2>/dev/null || true
echo
echo "No display here: the assistant runs on the virtual display $display."
echo "  Watch and use it with a VNC viewer on 127.0.0.1:$port (loopback only)."
echo "  A picture of its first page: $demo/screenshot.png"
echo "  It ends when you close it; Ctrl+C ends it from here."
wait "$assistant_pid"
