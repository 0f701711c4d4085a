#!/usr/bin/env bash
# A headless run of the real game writes a shot, a tree and a sound log, and the first shot
# is the splash: the tree names its pictures, and the shot shows the splash's background
# where the tree puts it and something else (the title) over it.
# Usage: headless_script.sh <count-along> <source root>
set -eu
program=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
cat > "$work/run.script" <<SCRIPT
# the first scene is all this relies on
0 shot $work/start.png
0 tree $work/start.json
0.5 tree $work/tree.json
1 tap 0.5 0.5
1.5 shot $work/later.png
2 quit
SCRIPT

"$program" --headless --size 960x540 --lang en --epoch 1700000000 --script "$work/run.script" --sound-log "$work/sounds.log"

PYTHONPATH="$(dirname "$0")" /usr/bin/python3 - "$work" "$root" <<'PY'
import json, os, struct, sys
from PIL import Image, ImageChops, ImageStat
import scene_tree

work, root = sys.argv[1:3]
for name in ("start.png", "later.png"):
    data = open(f"{work}/{name}", "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is not a PNG"
    width, height = struct.unpack(">II", data[16:24])
    assert (width, height) == (960, 540), f"{name} is {width}x{height}"
tree = json.load(open(f"{work}/tree.json"))
assert tree["visibleSize"][1] > 0, tree["visibleSize"]
assert isinstance(tree["root"]["class"], str) and tree["root"]["class"], "no root class"
for line in open(f"{work}/sounds.log"):
    time, verb, *rest = line.split()
    assert float(time) >= 0 and len(time.split(".")[1]) == 3, line
    assert (verb == "play" and len(rest) == 1) or (verb == "stop" and not rest), line

# The splash, as the tree has it and as the shot shows it.
size, nodes = scene_tree.read(f"{work}/start.json")
assert any(n["class"] == "SplashscreenLayer" for n in nodes), "the first scene is not the splash"
pictures = {n.get("picture"): n["box"] for n in nodes if n.get("picture")}
background, title = pictures.get("splashscreen/splash_no_logo.png"), pictures.get("splashscreen/logo_en.png")
assert background and title, "the splash shows no background or no title: %s" % sorted(pictures)
shot = Image.open(f"{work}/start.png").convert("RGB")
scale = shot.width / size[0]  # device pixels per world unit


def on_screen(box):  # a world box (from the lower left) as a pixel box of the shot
    x, y, w, h = (v * scale for v in box)
    return (round(x), round(shot.height - y - h), round(x + w), round(shot.height - y))


def difference(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


# Beside the title the shot is the background picture, drawn to the size the tree gives it
# (from whichever asset set the size chose); over the title it is not.
left, top, right, bottom = on_screen(background)
strip = (0, 0, shot.width, max(1, on_screen(title)[1]))  # above the title
best = min(difference(Image.open(os.path.join(root, "assets", folder, "splashscreen/splash_no_logo.png")).convert("RGB")
                      .resize((right - left, bottom - top)).crop((strip[0] - left, strip[1] - top, strip[2] - left, strip[3] - top)),
                      shot.crop(strip))
           for folder in ("small", "medium"))
assert best < 8, "the shot above the title is not the splash's background (mean difference %.1f)" % best
title_box = shot.crop(on_screen(title))
behind = Image.open(os.path.join(root, "assets", "small", "splashscreen/splash_no_logo.png")).convert("RGB").resize(
    (right - left, bottom - top)).crop(tuple(a - b for a, b in zip(on_screen(title), (left, top, left, top))))
assert difference(title_box, behind) > 2 * best + 8, "no title is drawn over the background"
PY
test -f "$work/sounds.log"
echo "headless shot, tree and sound log are fine; the first shot is the splash"
