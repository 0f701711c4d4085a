#!/usr/bin/env bash
# The desktop window under a virtual X display: it opens, draws, and a screenshot of the
# display is not empty. Skipped where Xvfb is not installed.
set -u
program=$1
if ! command -v Xvfb > /dev/null || ! command -v import > /dev/null; then
  echo "skipped: Xvfb or ImageMagick import is missing"
  exit 0
fi
work=$(mktemp -d)
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
# D-Bus and the dlopened GL driver keep memory until exit; the headless checks cover our leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null
  kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

# The window opens, draws and ends on a close request, with the renderer the program picks
# for the display (SDL's software one under Xvfb) and with OpenGL.
for renderer in "" opengl; do
  SDL_RENDER_DRIVER=$renderer timeout 30 "$program" --size 800x450 > "$work/out.log" 2>&1 &
  game=$!
  sleep 3
  if ! kill -0 "$game" 2> /dev/null; then
    echo "FAIL: the program left early (renderer ${renderer:-chosen})"; cat "$work/out.log"; exit 1
  fi
  import -window root "$work/screen.png" || { echo "FAIL: no screenshot"; exit 1; }
  /usr/bin/python3 - "$work/screen.png" <<'PY' || exit 1
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (1280, 720), (width, height)
# Decode enough to see that something other than the black root window was drawn.
pos, idat = 8, b""
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + length]
    pos += 12 + length
raw = zlib.decompress(idat)
assert any(b != 0 for i, b in enumerate(raw) if i % (len(raw) // height) != 0), "the screen is all black"
PY
  # A request to close is a normal end.
  kill -TERM "$game"
  wait "$game"
  code=$?
  game=""
  if [ "$code" -ne 0 ]; then echo "FAIL: exit code $code after a close request (renderer ${renderer:-chosen})"; exit 1; fi
done
# The window's title is the game's name in the language of the run.
if command -v xdotool > /dev/null; then
  env -u LC_ALL -u LC_CTYPE LANG=C timeout 30 "$program" --size 800x450 --lang ru > "$work/ru.log" 2>&1 &
  game=$!
  sleep 3
  title=$(export LANG=C.UTF-8; for w in $(xdotool search --class "$(basename "$program")" 2> /dev/null); do xdotool getwindowname "$w"; done | head -n 1)
  # The legacy title too, which Xlib converts through the locale, whatever LANG says.
  legacy=""
  if command -v xprop > /dev/null; then
    for w in $(xdotool search --class "$(basename "$program")" 2> /dev/null); do
      legacy=$(LANG=C.UTF-8 xprop -id "$w" WM_NAME 2> /dev/null | sed -n 's/^WM_NAME([^)]*) = "\(.*\)"$/\1/p'); break
    done
  fi
  kill -TERM "$game"; wait "$game" 2> /dev/null; game=""
  if [ "$title" != "Считаем вместе" ]; then echo "FAIL: the Russian window is titled '$title'"; exit 1; fi
  if command -v xprop > /dev/null && [ "$legacy" != "Считаем вместе" ]; then
    echo "FAIL: the Russian window's WM_NAME is '$legacy'"; exit 1
  fi
fi
# The start-up measurement's early exit after the first frame.
COUNT_ALONG_EXIT_AFTER_FIRST_FRAME=1 timeout 30 "$program"
code=$?
if [ "$code" -ne 0 ]; then echo "FAIL: exit code $code after the first frame"; exit 1; fi
echo "desktop window drew under Xvfb"
