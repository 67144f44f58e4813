#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (preset "fuzz") and runs each for a fixed number
# of inputs, starting from its sample files under tests/fuzz/corpus. The inputs it finds
# interesting are kept in build/fuzz/corpus, so later runs go on from there. Non-zero when a
# target fails; the input that made it fail is left in build/fuzz/.
#   tools/fuzz.sh            20000 inputs each
#   tools/fuzz.sh RUNS       that many inputs (-1: until stopped)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
runs=${1:-20000}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_konfigleser

# The target writes each input into a file; in memory where there is a place for it, because
# rewriting a file on ext4 waits for the disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

corpus=build/fuzz/corpus/konfigleser
mkdir -p "$corpus"
cd build/fuzz
log=fuzz_konfigleser.log
echo "fuzz_konfigleser: $runs inputs"
status=0
tests/fuzz/fuzz_konfigleser -runs="$runs" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 corpus/konfigleser "$root/tests/fuzz/corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz_konfigleser failed; the whole output is in build/fuzz/$log"
else
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
fi
exit "$status"
