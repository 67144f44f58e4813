#!/usr/bin/env bash
# Installs what the build needs, builds the benchmarks in a release build and runs them one after
# the other. Each prints its measurement against a reference run on this machine, made in the
# same run.
#   bench/run.sh            all benchmarks
#   bench/run.sh config     only the named ones
# The build is the preset "bench"; KONTORA_BENCH_BUILD chooses another folder for it. The copy
# runs under Wine as well (preset "windows", Qt for Windows from tools/windows-qt.sh): against
# Wine's "xcopy /e /i" in that run, and against the "cp -r" of the native run, on the same tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build=${KONTORA_BENCH_BUILD:-build/bench}

# name -> target; the executable lies in $build/bench/<name>/<target>.
declare -A targets=(
    [config]=bench_config
    [connect]=bench_connect
    [copy]=bench_copy
    [rollout]=bench_rollout
    [startup]=bench_startup
    [unattended]=bench_unattended
)

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    mapfile -t names < <(printf '%s\n' "${!targets[@]}" | sort)
fi
for name in "${names[@]}"; do
    [ -n "${targets[$name]:-}" ] || { echo "unknown benchmark: $name" >&2; exit 2; }
done

tools/install-deps.sh
cmake --preset bench -B "$build" >/dev/null
chosen=()
for name in "${names[@]}"; do
    chosen+=("${targets[$name]}")
done
cmake --build "$build" -j "$(nproc)" --target "${chosen[@]}"

export QT_QPA_PLATFORM=offscreen
# The configuration file's reader runs over the fuzz corpus: the sample files and what fuzzing found.
declare -A arguments=(
    [config]="$root/tests/fuzz/corpus $root/build/fuzz/corpus/konfigleser"
)

# The connection benchmark opens the same throw-away PostgreSQL server as the tests.
if printf '%s\n' "${names[@]}" | grep -qx connect; then
    postgres=$(tools/test-postgres.sh start)
    eval "$postgres"
    trap '"$root"/tools/test-postgres.sh stop "$KONTORA_TEST_PG_DIR"' EXIT
fi
results=$(mktemp -d)
for name in "${names[@]}"; do
    echo "== $name"
    # shellcheck disable=SC2086 # the folders are separate arguments
    "$build/bench/$name/${targets[$name]}" ${arguments[$name]:-} | tee "$results/$name"
done

# The milliseconds of a median line's copy named $2 in the output $1.
median_of() {
    grep '^median:' "$1" | sed -E "s/.*$2 ([0-9.]+) ms.*/\1/"
}

if printf '%s\n' "${names[@]}" | grep -qx copy; then
    echo "== copy under Wine"
    KONTORA_QT_WINDOWS=$(tools/windows-qt.sh)
    export KONTORA_QT_WINDOWS
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc)" --target bench_copy
    session=$root/build/windows/bench-wine
    tests/wine/wine-session.sh start "$session"
    KONTORA_WINE_SESSION=$session KONTORA_WINE_PATH=$(cat build/windows/wine-path) \
        QT_QPA_FONTDIR=Z:$session/fonts \
        tests/wine/wine-run.sh build/windows/bench/copy/bench_copy.exe | tee "$results/copy-wine"
    tests/wine/wine-session.sh stop "$session"
    wine_ms=$(median_of "$results/copy-wine" KopiereBasisdaten)
    cp_ms=$(median_of "$results/copy" 'cp -r')
    awk -v w="$wine_ms" -v c="$cp_ms" \
        'BEGIN { printf "ratio KopiereBasisdaten in Wine / cp -r: %.2f\n", w / c }'
fi
rm -rf "$results"
