#!/usr/bin/env bash
# Builds everything, warnings as errors, and runs every test: once as shipped, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; the asset check regenerates
# the asset tree into a temporary folder and compares it with the committed one.
# Then runs every fuzzer briefly (clang), builds the browser page and plays it in
# headless chromium (tests/web), and builds the Debian packages (the program, its data and its
# debug symbols) and checks each with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run-logged.sh
scripts/install-deps.sh test
jobs=$(nproc)

run_logged "Configuring" build/logs/configure.log cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOUNT_ALONG_WERROR=ON
run_logged "Building" build/logs/build.log cmake --build build -j"$jobs"
run_logged "Testing" build/logs/test.log bash -c "cd build && ctest --output-on-failure -j$jobs"
grep -E 'tests passed|tests failed' build/logs/test.log
# ctest runs every test in a process of its own; one process running them all in three
# shuffled orders shows a test that leans on what another left behind.
shuffled() (
  cd build
  export COUNT_ALONG_ASSETS="$PWD/../assets" SDL_AUDIODRIVER=dummy
  tests/engine_tests --gtest_shuffle --gtest_repeat=3 --gtest_random_seed=1 &&
    tests/game_tests --gtest_shuffle --gtest_repeat=3 --gtest_random_seed=1
)
run_logged "Testing in shuffled orders" build/logs/shuffled.log shuffled

# The browser tests compare the page with the desktop program built above.
run_logged "Building the browser page" build-web/logs/web-sh.log scripts/web.sh
run_logged "Testing in the browser" build-web/logs/web-test.log tests/web/run.sh
grep -E '^[0-9]+ passed, [0-9]+ failed' build-web/logs/web-test.log

run_logged "Configuring with the sanitizers" build-asan/logs/configure.log \
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCOUNT_ALONG_SANITIZE=ON -DCOUNT_ALONG_BENCH=OFF -DCOUNT_ALONG_WERROR=ON
run_logged "Building with the sanitizers" build-asan/logs/build.log \
  cmake --build build-asan -j"$jobs" --target engine_tests game_tests count-along assets fuzz_replays monkey_soak
run_logged "Testing with the sanitizers" build-asan/logs/test.log bash -c \
  "cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$jobs -LE 'generator|package'"
grep -E 'tests passed|tests failed' build-asan/logs/test.log

scripts/fuzz.sh --runs 10000 --jobs "$jobs"

run_logged "Packaging" build/logs/package.log bash -c "cd build && rm -f count-along*.deb count-along*.ddeb && cpack -G DEB"
run_logged "Checking the packages" build/logs/lintian.log bash -c "lintian --fail-on error,warning build/count-along*.deb build/count-along*.ddeb"
echo "All tests passed; packages: $(cd build && echo count-along*.deb count-along*.ddeb)"
