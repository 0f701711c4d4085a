#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOUNT_ALONG_BENCH=OFF > /dev/null
cmake --build build --target count-along assets -j"$(nproc)"
exec build/count-along "$@"
