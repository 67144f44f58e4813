#!/usr/bin/env bash
# Runs a Windows program in the Wine session of the test run (wine-session.sh), the way ctest
# runs a native test: the program's exit code is this script's exit code.
#   KONTORA_WINE_SESSION  the session's folder
#   KONTORA_WINE_PATH     folders of this machine, ":"-separated, where DLLs are looked up
set -euo pipefail
session=${KONTORA_WINE_SESSION:?the Wine session folder}
export WINEPREFIX=$session/prefix WINEDEBUG=-all
DISPLAY=$(cat "$session/display")
export DISPLAY
# Wine shows this machine's root as drive Z:.
windows_path=
IFS=: read -ra folders <<<"${KONTORA_WINE_PATH:-}"
for folder in "${folders[@]}"; do
    windows_path+="${windows_path:+;}Z:${folder//\//\\}"
done
export WINEPATH=$windows_path
exec wine "$@"
