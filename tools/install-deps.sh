#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config g++-mingw-w64-x86-64-posix
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    unixodbc-dev odbc-mdbtools mdbtools tdsodbc
    xvfb xauth x11vnc x11-utils imagemagick iproute2
    fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
# sudo drops the caller's environment, so the frontend setting goes on its command line.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
[ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
