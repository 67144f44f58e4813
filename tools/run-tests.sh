#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, starts what the tests need and
# runs every test through ctest. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-deps.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKONTORA_SANITIZE=ON -DKONTORA_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The database tests' PostgreSQL server, stopped and removed however the run ends.
postgres=$("$root"/tools/test-postgres.sh start)
eval "$postgres"
trap '"$root"/tools/test-postgres.sh stop "$KONTORA_TEST_PG_DIR"' EXIT

cd "$build"
ctest --output-on-failure -j 2
