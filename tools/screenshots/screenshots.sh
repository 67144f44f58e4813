#!/usr/bin/env bash
# Writes a PNG of every wizard page and every help page into OUTPUT_FOLDER, drawn by the real
# form on an X server (Xvfb), with the skin of the product folder.
#
# usage: tools/screenshots/screenshots.sh BUILD_DIR OUTPUT_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

cmake --build "$build" --target formshots kontora_skin >/dev/null

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The first free display from :99 on.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
done

# A product folder with the skin, and settings that keep the registry store inside it.
product="$work/Kontora"
client="$product/RizezuduDuzuzer/Client"
mkdir -p "$client"
cp "$build/skin/Office2010.dll" "$product/"
printf '[Paths]\nRegistryStore=../../../registry.reg\nPersonalBaseFolder=../../../Dokumente\n' \
    >"$client/InstAssist.ini"

# The desktop bus of a bare X server leaks a buffer that is none of ours.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" \
    "$build/tools/screenshots/formshots" "$out" "$client"
