#!/usr/bin/env bash
# Measures this game and, when it is installed, a peer game (TuxMath from Debian, or any
# program named by PEER=...) in one run under one Xvfb, with the same outside method
# for both, interleaved, and prints the medians:
#   first paint   process start to the first picture on the display (bench/first_paint.py)
#   memory        resident, private (resident less file-backed) and file-backed at rest
#   idle          processor share and wake-ups a second over 5 s at rest
# Usage: bench/side_by_side.sh [PROGRAM] [RUNS]   (PROGRAM defaults to build-bench/count-along)
set -euo pipefail
cd "$(dirname "$0")/.."
ours=${1:-build-bench/count-along}
runs=${2:-5}
peer=${PEER:-$(command -v tuxmath || true)}
display=:$((150 + RANDOM % 50))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display
# A program that ignores the request to end is made to.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 30); do [ -d "/proc/$1" ] || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  sleep 0.2
}

# One run: prints "first_paint_ms rss_kB private_kB file_kB cpu_percent wakeups_per_s".
measure() {
  local painted pid
  read -r painted pid < <(XDG_DATA_HOME="$work/home" SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 /usr/bin/python3 bench/first_paint.py "$@")
  sleep 5  # to rest: past a splash screen
  local rss anon file shmem t0 c0 t1 c1
  read -r rss anon file shmem < <(awk '/^VmRSS/{r=$2}/^RssAnon/{a=$2}/^RssFile/{f=$2}/^RssShmem/{s=$2}END{print r, a, f, s}' /proc/$pid/status)
  wakeups() { cat /proc/$pid/task/*/status | awk '/ctxt_switches/{n+=$2}END{print n}'; }
  cpu() { awk '{print $14 + $15}' /proc/$pid/stat; }
  t0=$(wakeups); c0=$(cpu)
  sleep 5
  t1=$(wakeups); c1=$(cpu)
  stop "$pid"
  echo "${painted:-NA} $rss $((anon + shmem)) $file $(( (c1 - c0) * 100 / 5 / $(getconf CLK_TCK) )) $(( (t1 - t0) / 5 ))"
}

median() { sort -n | awk '{v[NR]=$1}END{print (NR ? v[int((NR+1)/2)] : "NA")}'; }

: > "$work/ours"; : > "$work/peer"
for _ in $(seq 1 "$runs"); do
  measure "$ours" --size 1280x720 >> "$work/ours"
  [ -n "$peer" ] && measure "$peer" >> "$work/peer"
done
report() {
  local name=$1 file=$2
  [ -s "$file" ] || { echo "$name: not measured"; return; }
  printf '%-12s first paint %s ms, RSS %s kB, private %s kB, file-backed %s kB, idle %s %% of a core, %s wake-ups/s\n' "$name" \
    "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median)" "$(cut -d' ' -f3 "$file" | median)" \
    "$(cut -d' ' -f4 "$file" | median)" "$(cut -d' ' -f5 "$file" | median)" "$(cut -d' ' -f6 "$file" | median)"
}
report "count-along" "$work/ours"
report "${peer:-peer}" "$work/peer"
