#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs
# the whole test suite through CTest: unit, GUI (offscreen), print and fuzz tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci

# The fuzzers need clang's libFuzzer and the sanitizers: a build of their own.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
