#!/usr/bin/env bash
# The monkey soak, long: random taps, drags and Back over every screen of the game,
# headless on its simulated clock (tests/soak/MonkeySoak.cpp).
#   scripts/soak.sh [--inputs N] [--seed S] [--sanitizers [--shards K]]
# By default N = 1,000,000 inputs on the build as shipped (build/), sampling resident
# memory in runs and between them: it fails when the level between runs in the last tenth
# is more than 10 MB over its level in the second; the samples go to build/soak-memory.csv.
# --sanitizers runs the inputs under AddressSanitizer and UndefinedBehaviorSanitizer
# (the fuzzers' optimised clang build, build-fuzz/ or $FUZZ_BUILD) instead, split over K programs at once (default 4) with seeds S, S+1...;
# there a report fails the soak and memory is not judged (the sanitizers hold freed
# memory back on purpose).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run-logged.sh

inputs=1000000
seed=1
sanitizers=0
shards=4
while [ $# -gt 0 ]; do
  case "$1" in
    --inputs) inputs=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --sanitizers) sanitizers=1; shift ;;
    --shards) shards=$2; shift 2 ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh build
export COUNT_ALONG_ASSETS="$PWD/assets" SDL_AUDIODRIVER=dummy
if [ "$sanitizers" -eq 0 ]; then
  run_logged "Configuring" build/logs/configure.log cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  run_logged "Building the soak" build/logs/build-soak.log cmake --build build -j"$(nproc)" --target monkey_soak
  echo "Soaking: $inputs inputs (log: build/logs/soak.log)"
  if ! build/tests/soak/monkey_soak --inputs "$inputs" --seed "$seed" --max-growth-mb 10 \
       --report build/soak-memory.csv > build/logs/soak.log 2>&1; then
    echo "FAILED: the soak; the end of build/logs/soak.log:" >&2
    tail -n 60 build/logs/soak.log >&2
    exit 1
  fi
  head -n 2 build/logs/soak.log
  exit 0
fi

# The fuzzers' build: clang, optimised, with AddressSanitizer and UndefinedBehaviorSanitizer.
out=${FUZZ_BUILD:-build-fuzz}
scripts/install-deps.sh test
run_logged "Configuring with the sanitizers" "$out"/logs/configure.log \
  env CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCOUNT_ALONG_FUZZ=ON -DCOUNT_ALONG_BENCH=OFF
run_logged "Building the soak with the sanitizers" "$out"/logs/build-soak.log \
  cmake --build "$out" -j"$(nproc)" --target monkey_soak
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "Soaking under the sanitizers: $inputs inputs in $shards programs (logs: $out/logs/soak-SEED.log)"
pids=()
for i in $(seq 0 $((shards - 1))); do
  s=$((seed + i))
  "$out"/tests/soak/monkey_soak --inputs $(( (inputs + shards - 1) / shards )) --seed "$s" \
    > "$out"/logs/soak-"$s".log 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  s=$((seed + i))
  if wait "${pids[$i]}"; then
    head -n 1 "$out"/logs/soak-"$s".log
  else
    echo "FAILED: the soak with seed $s; the end of $out/logs/soak-$s.log:" >&2
    tail -n 40 "$out"/logs/soak-"$s".log >&2
    failed=1
  fi
done
exit "$failed"
