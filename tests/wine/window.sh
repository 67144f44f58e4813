#!/usr/bin/env bash
# The window of the Windows program in Wine: started from its product folder as it is laid out,
# it shows page 0 on the session's display, is photographed, and closes with exit code 0 when
# Windows asks it to close (taskkill without /f sends WM_CLOSE).
#   window.sh SESSION CLIENT_FOLDER PICTURE
set -euo pipefail
session=$1 client=$2 picture=$3
export WINEPREFIX=$session/prefix WINEDEBUG=-all WINEPATH=
DISPLAY=$(cat "$session/display")
export DISPLAY
title='Kontora :: Einrichtungsassistent'

wine "$client/InstAssist.exe" '~zeigeform' &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

shown=
for _ in $(seq 120); do
    if xwininfo -root -tree | grep -qF "\"$title\""; then
        shown=1
        break
    fi
    kill -0 $program 2>/dev/null || break
    sleep 0.5
done
[ -n "$shown" ] || { echo "The window \"$title\" did not appear" >&2; exit 1; }
# The first paint follows the window's mapping.
sleep 2
mkdir -p "$(dirname "$picture")"
import -window root "$picture"
echo "Page 0: $picture"

wine taskkill /im InstAssist.exe >/dev/null
status=0
for _ in $(seq 60); do
    kill -0 $program 2>/dev/null || break
    sleep 0.5
done
if kill -0 $program 2>/dev/null; then
    echo "The program did not end after WM_CLOSE" >&2
    exit 1
fi
wait $program || status=$?
trap - EXIT
[ "$status" -eq 0 ] || { echo "The program ended with $status" >&2; exit 1; }
