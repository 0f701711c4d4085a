#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run-logged.sh
scripts/install-deps.sh build
run_logged "Configuring" build/logs/configure.log \
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOUNT_ALONG_BENCH=OFF
run_logged "Building the game" build/logs/build.log \
  cmake --build build --target count-along assets -j"$(nproc)"
exec build/count-along "$@"
