#!/usr/bin/env bash
# Runs a Windows program in the Wine session of the test run (wine-session.sh), the way ctest
# runs a native test: the program's exit code is this script's exit code.
#   KONTORA_WINE_SESSION  the session's folder
#   KONTORA_WINE_PATH     folders, Windows style and ";"-separated, where DLLs are looked up
set -euo pipefail
session=${KONTORA_WINE_SESSION:?the Wine session folder}
export WINEPREFIX=$session/prefix WINEDEBUG=-all
DISPLAY=$(cat "$session/display")
export DISPLAY
export WINEPATH=${KONTORA_WINE_PATH:-}
exec wine "$@"
