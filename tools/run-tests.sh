#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, starts what the tests need, runs
# every test through ctest, cross-builds the Windows program and its tests and runs them under
# Wine, and runs each fuzz target for a short, fixed number of inputs. Exits non-zero on any
# failure. The builds are the presets "test", "windows" and "fuzz"; the Windows build needs Qt
# for Windows, which tools/windows-qt.sh builds on the first run and reuses afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-deps.sh

cmake --preset test >/dev/null
cmake --build --preset test -j "$(nproc)"

# ctest starts and removes the database tests' PostgreSQL server itself (a fixture).
ctest --preset test

echo "Windows build, tested under Wine"
KONTORA_QT_WINDOWS=$(tools/windows-qt.sh)
export KONTORA_QT_WINDOWS
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
ctest --preset windows

echo "Fuzzing"
tools/fuzz.sh
