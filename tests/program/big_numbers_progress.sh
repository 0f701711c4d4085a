#!/usr/bin/env bash
# The two-digit numbers section, run as a child would: the slide shown last survives a
# restart, and a run killed while it keeps storing slides leaves a settings file that
# reads whole, with the language kept and the section opening on a slide it stored.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=offscreen DISPLAY=
settings="$XDG_DATA_HOME/count-along/settings.json"
mkdir -p "$(dirname "$settings")"
# Russian chosen long ago, so the language must come through every run.
printf '{"is_first_run": false, "key_setting_language": 1}\n' > "$settings"

# On a 1280 x 768 screen: the numbers button, then the two-digit numbers section.
open_section='3.5 tap 0.25 0.75
4.5 tap 0.695 0.38'

# To 47: the link "40", then seven slides on.
{
  echo "$open_section"
  echo "6 tap 0.4 0.05"
  for i in $(seq 0 6); do echo "$((7 + i)) tap 0.95 0.2"; done
  echo "15 quit"
} > "$work/to47.script"
"$program" --headless --size 1280x768 --script "$work/to47.script" --sound-log "$work/to47.log"
grep -q "play sounds/ru/numbers/number_47.mp3" "$work/to47.log"

first_number_spoken() {  # the number the section says first on opening
  { echo "$open_section"; echo "6 quit"; } > "$work/open.script"
  "$program" --headless --size 1280x768 --script "$work/open.script" --sound-log "$work/open.log"
  sed -n 's|.* play sounds/\([a-z]*\)/numbers/number_\([0-9]*\)\.mp3|\1 \2|p' "$work/open.log" | head -1
}
test "$(first_number_spoken)" = "ru 47" || { echo "FAIL: a restart does not open on 47"; exit 1; }

# Moves back and forth between the tens for a long while: every slide built is stored.
{
  echo "$open_section"
  t=6
  for round in $(seq 1 400); do
    echo "$t tap 0.$((round % 9 + 1)) 0.05"; t=$((t + 1))
    echo "$t tap 0.95 0.2"; t=$((t + 1))
  done
  echo "$t quit"
} > "$work/busy.script"

for delay in 0.15 0.3 0.45 0.6 0.75; do
  "$program" --headless --size 1280x768 --script "$work/busy.script" &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  /usr/bin/python3 - "$settings" <<'PY'
import json, sys
values = json.load(open(sys.argv[1]))
assert values["key_setting_language"] == 1, values
assert 1 <= values["key_learn_big_numbers_progress"] <= 88, values
PY
  stored=$(/usr/bin/python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['key_learn_big_numbers_progress'] + 11)" "$settings")
  test "$(first_number_spoken)" = "ru $stored" || { echo "FAIL: after a kill at $delay s the section does not open on $stored"; exit 1; }
done
echo "progress survives restarts and kills"
