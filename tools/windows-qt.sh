#!/usr/bin/env bash
# Builds Qt for Windows (mingw-w64) from Debian's own source package of the Qt this machine has,
# once per machine, into a cache folder outside the clone, and prints that folder's path on stdout.
# Qt's host tools (moc, rcc, uic) are this machine's. A folder built before with the same Qt
# version and the same options is reused; a change of either builds a new one.
#
#   KONTORA_CACHE  cache folder (default: ${XDG_CACHE_HOME:-$HOME/.cache}/kontora)
#   JOBS           parallel build jobs (default: 2)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/windows-toolchain.cmake
cache=${KONTORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kontora}
jobs=${JOBS:-2}

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The host tools and the Windows libraries must be the same Qt release.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
host_cmake_dir=/usr/lib/$(gcc -dumpmachine)/cmake

# Debian's source tarball leaves out the bundled SQLite and wintab.h, so SQL and tablet events go.
# D-Bus, printing, XML, OpenSSL, the TUIO touch input and the image formats beyond PNG are not
# used; TLS stays on, since the Schannel plugin of Qt 6.4 does not build without it.
# The Windows platform plugin of Qt 6.4 needs OpenGL, which is loaded at run time (dynamic OpenGL,
# the Windows default), and Direct2D, without which Qt leaves out the DirectWrite font database
# that the plugin uses; the offscreen platform of the tests needs FreeType.
options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    "-DQT_HOST_PATH_CMAKE_DIR=$host_cmake_dir"
    -DFEATURE_sql=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_openssl=OFF
    -DFEATURE_tuiotouch=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_opengl=ON
    -DFEATURE_opengl_dynamic=ON
)
key=$(printf '%s\n' "$version" "${options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix=$cache/qt-windows-${version%%+*}-$key
stamp=$prefix/.complete

reuse() {
    echo "Qt for Windows: reusing $prefix" >&2
    echo "$prefix"
    exit 0
}
[ -f "$stamp" ] && reuse

# One build at a time on this machine; a run that waited finds the result of the other.
mkdir -p "$cache"
exec 9>"$cache/qt-windows.lock"
if ! flock -n 9; then
    echo "Qt for Windows: waiting for another run that builds it" >&2
    flock 9
fi
[ -f "$stamp" ] && reuse

started=$SECONDS
rm -rf "$prefix"
# The build folder of an interrupted run of the same Qt goes on where it stopped, also after a
# change of the options: configuring again rebuilds only what the change touches.
work=$(find "$cache" -mindepth 1 -maxdepth 1 -type d -name "qt-windows-${version%%+*}-*.work" | head -n 1)
work=${work:-$prefix.work}
mkdir -p "$work"
# Made with other options: its settings go, so that the options alone decide; what it built stays.
if [ "$(cat "$work/key" 2>/dev/null)" != "$key" ]; then
    rm -f "$work/build/CMakeCache.txt"
    echo "$key" >"$work/key"
fi

# Debian's source archive, through a sources file of the project's own.
sources=/etc/apt/sources.list.d/kontora-src.sources
if [ ! -f "$sources" ]; then
    echo "Qt for Windows: adding Debian's source archive ($sources)" >&2
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
        'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        "${as_root[@]}" tee "$sources" >/dev/null
    "${as_root[@]}" apt-get update -qq
fi
source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
if [ -z "$source" ]; then
    echo "Qt for Windows: fetching the source of qt6-base $version" >&2
    (cd "$work" && apt-get source -qq "qt6-base=$version" >&2)
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
fi

echo "Qt for Windows: configuring and building with $jobs jobs into $prefix (log: $work/build.log)" >&2
cmake -S "$source" -B "$work/build" "${options[@]}" \
    "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DCMAKE_INSTALL_PREFIX=$prefix" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null

rm -rf "$work"
touch "$stamp"
elapsed=$((SECONDS - started))
printf 'Qt for Windows: built in %d min %02d s\n' $((elapsed / 60)) $((elapsed % 60)) >&2
echo "$prefix"
