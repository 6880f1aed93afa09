#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs
# the whole test suite through CTest: unit, GUI (offscreen), print and fuzz tests.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stages.sh

stage "packages" bash scripts/install-deps.sh --test

stage "ci: configure and build" sh -c 'cmake --preset ci >/dev/null && cmake --build --preset ci'
stage "ci: tests" ctest --preset ci

# The fuzzers need clang's libFuzzer and the sanitizers: a build of their own.
stage "fuzz: configure and build" sh -c 'cmake --preset fuzz >/dev/null && cmake --build --preset fuzz'
stage "fuzz: run" ctest --preset fuzz

# Last, so that a format slip never hides a build or test result.
stage "format of every C++ file" bash scripts/check-format.sh
