#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, checks that every source of the
# Windows build compiles, starts what the tests need, runs every test through ctest and runs each
# fuzz target for a short, fixed number of inputs. Exits non-zero on any failure. The builds are
# the presets "test", "windows-check" and "fuzz".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-deps.sh

cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"

echo "Windows compile check"
cmake --preset windows-check >/dev/null
cmake --build --preset windows-check -j "$(nproc)"

# ctest starts and removes the database tests' PostgreSQL server itself (a fixture).
ctest --preset test

echo "Fuzzing"
tools/fuzz.sh
