#!/usr/bin/env bash
# Installs what is missing, builds the program and its engine (nothing else:
# the tests and benchmarks are the test command's) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset app >/dev/null
cmake --build --preset app
exec build/app/bin/tallimark "$@"
