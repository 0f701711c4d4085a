#!/usr/bin/env bash
# Bad command lines end with exit code 2 and exactly one line on stderr, without a window.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '0 quit\n' > "$work/good.script"
printf '0 quit\n1.5 wave 0.5 0.5\n' > "$work/bad.script"

failures=0
check() {
  local stderr_lines code
  "$program" "$@" > /dev/null 2> "$work/stderr" < /dev/null
  code=$?
  stderr_lines=$(wc -l < "$work/stderr")
  if [ "$code" -ne 2 ] || [ "$stderr_lines" -ne 1 ]; then
    echo "FAIL: count-along $* -> exit $code, $stderr_lines stderr line(s):"
    cat "$work/stderr"
    failures=$((failures + 1))
  fi
}

# Never open a window by mistake, whatever the display.
export SDL_VIDEODRIVER=offscreen DISPLAY=
check --bogus
check --size
check --size 1280
check --size 0x720
check --size 1280x720x3
check --size abcxdef
check --script "$work/good.script"
check --headless
check --headless --script
check --headless --script "$work/missing.script"
check --headless --script "$work"
check --headless --script "$work/bad.script"
check --headless --script "$work/good.script" --epoch yesterday
check --headless --size 10 --script "$work/good.script"

if ! "$program" --headless --script "$work/bad.script" 2>&1 | grep -q 'line 2'; then
  echo "FAIL: a bad script line is not named"
  failures=$((failures + 1))
fi
# No display at all, or a wrong one: one line and exit code 1, not a program that runs unseen.
for display in "" ":12345"; do
  # D-Bus keeps memory until exit; the headless checks cover our leaks.
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    timeout 20 "$program" > /dev/null 2> "$work/stderr"
  code=$?
  if [ "$code" -ne 1 ] || [ "$(wc -l < "$work/stderr")" -ne 1 ]; then
    echo "FAIL: with DISPLAY='$display' -> exit $code:"; cat "$work/stderr"
    failures=$((failures + 1))
  fi
done
# No pictures at all: one line and exit code 1, not a white screen that takes no touch.
COUNT_ALONG_ASSETS="$work/no-assets" "$program" --headless --script "$work/good.script" > /dev/null 2> "$work/stderr"
code=$?
if [ "$code" -ne 1 ] || [ "$(wc -l < "$work/stderr")" -ne 1 ] || ! grep -q 'asset' "$work/stderr"; then
  echo "FAIL: without assets -> exit $code:"; cat "$work/stderr"
  failures=$((failures + 1))
fi
if ! "$program" --help | grep -q -- '--headless'; then
  echo "FAIL: --help does not describe --headless"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
