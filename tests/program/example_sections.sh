#!/usr/bin/env bash
# The addition, subtraction and comparison sections played headless by the real program on
# three screens in both languages: three examples in a row, each read aloud in order
# ("3 plus 2 equals 5", "3 is less than 5") as the slide writes it, no word started before
# the one before it had been heard to its end, and shots taken in the middle of each
# reading. With COUNT_ALONG_SHOTS naming a folder, the shots are kept there.
# Usage: example_sections.sh <count-along> <source root>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 - "$1" "$2" "$work" <<'PY'
import json, os, shutil, struct, subprocess, sys
from scene_tree import point, read as nodes

program, root, work = sys.argv[1:4]
keep = os.environ.get("COUNT_ALONG_SHOTS", "")
SCREENS = ((800, 480), (1280, 768), (1800, 768))
SECTIONS = ((1774, "addition", "signs/plus.mp3"), (1775, "subtraction", "signs/minus.mp3"), (1776, "comparison", None))
EPOCH = 1700000000
OPEN = 4.5     # the section's button is tapped
NEXT = (11.5, 19.0)  # every reading is over by then
MOVE = 0.4


def run(lines, tag, lang, size):
    script = os.path.join(work, tag + ".script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    log = os.path.join(work, tag + ".log")
    subprocess.run([program, "--headless", "--size", "%dx%d" % size, "--lang", lang, "--epoch", str(EPOCH),
                    "--script", script, "--sound-log", log],
                   check=True, env=dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data")))
    return [line.split() for line in open(log)]


def length(path):  # seconds, as sox decodes the file
    return float(subprocess.run(["soxi", "-D", os.path.join(root, "assets", path)], check=True,
                                capture_output=True, text=True).stdout)


def written(size, found):
    """The written row of the slide at rest on screen, left to right."""
    row = [n for n in found if n["class"] == "Label" and n.get("text") and n["box"][1] + n["box"][3] < 0.3 * size[1]
           and 0 <= n["box"][0] < size[0]]
    return [n["text"] for n in sorted(row, key=lambda n: n["box"][0])]


failures = []
lengths = {}
for screen in SCREENS:
    run(["3.5 tree %s/menu.json" % work, "3.6 quit"], "menu", "en", screen)
    size, found = nodes(os.path.join(work, "menu.json"))
    panel = [point(size, n["box"]) for n in found if n.get("picture") == "menu/main_button_2.png"][0]
    run(["3.5 tap " + panel, "4.2 tree %s/panel.json" % work, "4.3 quit"], "panel", "en", screen)
    size, found = nodes(os.path.join(work, "panel.json"))
    for tag, name, sign in SECTIONS:
        button = [point(size, n["box"]) for n in found if n.get("tag") == tag][0]
        start = ["3.5 tap " + panel, "%.2f tap %s" % (OPEN, button)]
        run(start + ["%.2f tree %s/slide.json" % (OPEN + 1, work), "%.2f quit" % (OPEN + 1.1)], "slide", "en", screen)
        slide_size, slide = nodes(os.path.join(work, "slide.json"))
        next_button = [point(slide_size, n["box"]) for n in slide if n.get("tag") == 998 and n.get("visible")
                       and 0 <= n["box"][0] < slide_size[0]][0]
        for lang in ("en", "ru"):
            label = "%s %dx%d %s" % (name, screen[0], screen[1], lang)
            shot = os.path.join(work, "%s_%dx%d_%s" % (name, screen[0], screen[1], lang))
            arrivals = (OPEN, NEXT[0] + MOVE, NEXT[1] + MOVE)
            steps = list(start)
            for i, at in enumerate(arrivals):
                if i > 0:
                    steps.append("%.2f tap %s" % (NEXT[i - 1], next_button))
                steps += ["%.2f shot %s_%d.png" % (at + 1.9, shot, i + 1), "%.2f tree %s/ex%d.json" % (at + 2.0, work, i)]
            log = run(steps + ["%.2f quit" % (NEXT[1] + 8)], "round", lang, screen)
            plays = [(float(line[0]), line[2]) for line in log if line[1] == "play"]
            prefix = "sounds/%s/" % lang
            expected = []
            for i in range(3):
                words = written(*nodes("%s/ex%d.json" % (work, i)))
                if sign:
                    expected += ["numbers/number_%s.mp3" % words[0], sign, "numbers/number_%s.mp3" % words[2],
                                 "signs/equal.mp3", "numbers/number_%s.mp3" % words[4]]
                else:
                    a, b = int(words[0]), int(words[1])
                    expected += ["numbers/number_%d.mp3" % a, "signs/more_than.mp3" if b < a else "signs/less_than.mp3",
                                 "numbers/number_%d.mp3" % b]
            heard = [p[len(prefix):] if p.startswith(prefix) else p for _, p in plays]
            if heard != expected:
                failures.append("%s: heard %s, the slides say %s" % (label, heard, expected))
                continue
            for (t0, p0), (t1, _) in zip(plays, plays[1:]):
                lengths.setdefault(p0, length(p0))
                if t1 + 0.001 < t0 + lengths[p0]:
                    failures.append("%s: %s cut short at %.3f" % (label, p0, t1))
            for i in range(3):
                png = "%s_%d.png" % (shot, i + 1)
                data = open(png, "rb").read()
                if data[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", data[16:24]) != screen:
                    failures.append("%s: %s is not a %dx%d PNG" % (label, png, screen[0], screen[1]))
                if keep:
                    shutil.copy(png, keep)
            print("%-28s read three examples whole: %s" % (label, " | ".join(
                " ".join(os.path.basename(w)[:-4].replace("number_", "") for w in expected[k:k + (5 if sign else 3)])
                for k in range(0, len(expected), 5 if sign else 3))))

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("the addition, subtraction and comparison sections read their examples whole on every screen in both languages")
PY
