#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, starts what the tests need and
# runs every test through ctest. Exits non-zero on any failure. The build is the preset "test".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-deps.sh

cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"

ctest --preset test
