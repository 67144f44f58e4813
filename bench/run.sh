#!/usr/bin/env bash
# Installs what the build needs, builds the benchmarks in a release build and runs them one after
# the other. Each prints its measurement against a reference run on this machine, made in the
# same run.
#   bench/run.sh            all benchmarks
#   bench/run.sh config     only the named ones
# The build is the preset "bench"; KONTORA_BENCH_BUILD chooses another folder for it.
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
for name in "${names[@]}"; do
    echo "== $name"
    # shellcheck disable=SC2086 # the folders are separate arguments
    "$build/bench/$name/${targets[$name]}" ${arguments[$name]:-}
done
