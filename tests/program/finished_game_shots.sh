#!/usr/bin/env bash
# A shot generator more than a test: connect the dots, trace the digit and move the items,
# each completed headless by strokes built from its tables in both asset sets, leave a shot
# of every finished picture (to keep them, run those game tests with COUNT_ALONG_SHOTS naming
# a folder); it fails only when a shot is missing or has the wrong size. ctest labels it "shots".
# Usage: finished_game_shots.sh <count-along> <source root>
set -eu
tests="$(dirname "$1")/tests/game_tests"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
COUNT_ALONG_ASSETS="$2/assets" SDL_AUDIODRIVER=dummy COUNT_ALONG_SHOTS="$work" \
  "$tests" --gtest_filter='*CompletedBy*InBothSets' >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }

/usr/bin/python3 - "$work" <<'PY'
import glob, os, struct, sys
work = sys.argv[1]
expected = {"connect_dots": 10, "draw_digit": 10, "move_items": 3}
sizes = {"medium": (1280, 768), "small": (800, 480)}
for game, count in expected.items():
    for folder, size in sizes.items():
        shots = sorted(glob.glob(os.path.join(work, "%s_%s_*.png" % (game, folder))))
        assert len(shots) == count, "%s %s: %d shots, expected %d" % (game, folder, len(shots), count)
        for shot in shots:
            data = open(shot, "rb").read()
            assert data[:8] == b"\x89PNG\r\n\x1a\n", shot + " is not a PNG"
            assert struct.unpack(">II", data[16:24]) == size, shot + " has the wrong size"
PY
echo "finished pictures shot in both sets"
