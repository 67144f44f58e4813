#!/usr/bin/env bash
# Runs a Windows program in the Wine session of the test run (wine-session.sh), the way ctest
# runs a native test: the program's exit code is this script's exit code.
#   KONTORA_WINE_SESSION  the session's folder
#   KONTORA_WINE_PATH     folders of this machine, ":"-separated, where DLLs are looked up
#   KONTORA_WINE_TESTLOG  for a Qt test: the file its results go to, shown when it ends. Under
#                         Wine a Qt test's results written to standard output get lost.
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
# The database tests' server (the ctest fixture "postgres", described in KONTORA_TEST_PG_FILE):
# psqlODBC runs on the Linux side of Wine and reads the port from the Linux environment.
if [ -n "${KONTORA_TEST_PG_FILE:-}" ]; then
    PGPORT=$(sed -n 's/^KONTORA_TEST_PG_PORT=//p' "${KONTORA_TEST_PG_FILE#Z:}")
    export PGPORT
fi
# Wine keeps this machine's QT_ variables from Windows programs; with the prefix WINE they pass.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
[ -n "${KONTORA_WINE_TESTLOG:-}" ] || exec wine "$@"
rm -f "$KONTORA_WINE_TESTLOG"
status=0
wine "$@" -o "Z:$KONTORA_WINE_TESTLOG,txt" || status=$?
cat "$KONTORA_WINE_TESTLOG" 2>/dev/null || true
exit $status
