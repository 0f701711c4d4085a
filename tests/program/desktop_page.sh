#!/usr/bin/env bash
# The apps shelf's page view in a real SDL window under a virtual X display: WebKitGTK
# shows the page inside the window at the panel's place and follows it. Skipped where
# Xvfb, ImageMagick's import or WebKitGTK is missing.
set -u
program=$1
engine_tests="$(dirname "$program")/tests/engine_tests"
if ! command -v Xvfb > /dev/null || ! command -v import > /dev/null || ! command -v xdotool > /dev/null; then
  echo "skipped: Xvfb, ImageMagick import or xdotool is missing"
  exit 0
fi
if ! /sbin/ldconfig -p | grep -q libwebkit2gtk-4.1.so.0; then
  echo "skipped: WebKitGTK (libwebkit2gtk-4.1-0) is not installed"
  exit 0
fi
work=$(mktemp -d)
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
# GTK, D-Bus and WebKit keep memory until exit; the headless checks cover our leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
display=""
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb ":$display" -screen 0 640x480x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=":$display" COUNT_ALONG_TEST_WEBKIT=1 timeout 120 "$engine_tests" --gtest_filter='WebKitShowerTest.*' > "$work/out.log" 2>&1
code=$?
if [ "$code" -ne 0 ] || ! grep -q "\[  PASSED  \] 2 tests" "$work/out.log"; then
  echo "FAIL: the page view test"; cat "$work/out.log"; exit 1
fi
echo "the page shows inside the game's window, keeps nothing and stays on its site"
