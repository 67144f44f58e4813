#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    g++-mingw-w64-x86-64-posix dpkg-dev wine wine64 fonts-wine
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    unixodbc-dev odbcinst odbc-mdbtools mdbtools tdsodbc postgresql odbc-postgresql
    xvfb xauth x11vnc x11-utils imagemagick iproute2 openbox
    fonts-dejavu-core fonts-liberation2
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # sudo drops the caller's environment, so the frontend setting goes on its command line.
    apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The default driver names of the settings. The packages register them unless told not to.
register_driver() {
    odbcinst -q -d -n "$1" >/dev/null 2>&1 && return
    echo "Registering the ODBC driver $1"
    printf '[%s]\nDescription=%s\nDriver=%s\n' "$1" "$1" "$2" |
        "${as_root[@]}" odbcinst -i -d -r >/dev/null
}
register_driver FreeTDS libtdsodbc.so
register_driver MDBTools libmdbodbc.so
