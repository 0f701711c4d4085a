#!/usr/bin/env bash
# A headless run of the real game writes a shot, a tree and a sound log.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
cat > "$work/run.script" <<SCRIPT
# the first scene is all this relies on
0 shot $work/start.png
0.5 tree $work/tree.json
1 tap 0.5 0.5
1.5 shot $work/later.png
2 quit
SCRIPT

"$program" --headless --size 960x540 --epoch 1700000000 --script "$work/run.script" --sound-log "$work/sounds.log"

/usr/bin/python3 - "$work" <<'PY'
import json, struct, sys
work = sys.argv[1]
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
PY
test -f "$work/sounds.log"
echo "headless shot, tree and sound log are fine"
