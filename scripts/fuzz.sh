#!/usr/bin/env bash
# Builds the fuzzers (clang, AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-fuzz) and runs them on their committed inputs, several at once:
#   scripts/fuzz.sh [--runs N | --minutes M] [--jobs J] [NAME...]
# --runs N     each fuzzer runs N inputs from a fixed seed (CI: a short fixed count)
# --minutes M  each fuzzer runs for M minutes (the default: 15)
# --jobs J     fuzzers at once (default: half the cores)
# NAME         only these fuzzers (default: all of tests/fuzz/corpus)
# FUZZ_BUILD=folder builds and runs elsewhere than build-fuzz.
# What a fuzzer learns stays in build-fuzz/fuzz-corpus/NAME; an input that breaks an
# oracle, crashes or hangs is saved in build-fuzz/fuzz-findings/NAME/ and the script
# fails. Keep such an input under tests/fuzz/regressions/NAME/ once its fault is mended:
# the ordinary tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run-logged.sh
out=${FUZZ_BUILD:-build-fuzz}

limit=(-max_total_time=900)
jobs=$(( ($(nproc) + 1) / 2 ))
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) limit=(-runs="$2" -seed=1); shift 2 ;;  # the same inputs on every run
    --minutes) limit=(-max_total_time=$(( $2 * 60 ))); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
if [ ${#names[@]} -eq 0 ]; then
  for folder in tests/fuzz/corpus/*/; do names+=("$(basename "$folder")"); done
fi

scripts/install-deps.sh test
run_logged "Configuring the fuzzers" $out/logs/configure.log \
  env CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCOUNT_ALONG_FUZZ=ON -DCOUNT_ALONG_BENCH=OFF
run_logged "Building the fuzzers" $out/logs/build.log \
  cmake --build "$out" -j"$jobs" --target "${names[@]/#/fuzz_}"

export COUNT_ALONG_ASSETS="$PWD/assets" SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local name=$1 work=$out/fuzz-corpus/$1 findings=$out/fuzz-findings/$1/
  local log=$out/logs/fuzz-$1.log
  local inputs=(tests/fuzz/corpus/"$name")
  [ -d tests/fuzz/regressions/"$name" ] && inputs+=(tests/fuzz/regressions/"$name")
  mkdir -p "$work" "$findings"
  if $out/tests/fuzz/fuzz_"$name" "${limit[@]}" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$findings" "$work" "${inputs[@]}" > "$log" 2>&1; then
    local runs seconds
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    seconds=$(sed -n 's/^stat::\(average_exec_per_sec\): *//p' "$log" | tail -1)
    echo "  $name: ${runs:-?} inputs (${seconds:-?} a second), no finding"
  else
    echo "  $name: FINDING, see $log and $findings" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
}

echo "Fuzzing ${#names[@]} reader(s), $jobs at once (logs: $out/logs/fuzz-NAME.log)"
failed=0
running=0
for name in "${names[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || { echo "FAILED: a fuzzer found a fault" >&2; exit 1; }
echo "Fuzzing done: no finding"
