#!/usr/bin/env bash
# The missing-sign game played headless in both languages with the real voices: the task, a
# praise and an encouragement are spoken, and each ends within its time (the praise before the
# next game's task starts, the task within 6 s, the encouragement within 2 s).
# Usage: missed_sign_voices.sh <count-along> <source root>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 - "$1" "$2" "$work" <<'PY'
import os, subprocess, sys

program, root, work = sys.argv[1:4]
sys.path.insert(0, os.path.join(root, "tools"))
from assetgen import voicechecks  # noqa: E402

INSTRUCTION_SECONDS = 6.0
ENCOURAGEMENT_SECONDS = 2.0


def run(lines, tag, lang, epoch):
    script = os.path.join(work, tag + ".script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    log = os.path.join(work, tag + ".log")
    subprocess.run([program, "--headless", "--size", "960x540", "--lang", lang, "--epoch", str(epoch), "--script", script,
                    "--sound-log", log], check=True, env=dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data_" + tag)))
    plays = []
    for line in open(log):
        time, verb, *rest = line.split()
        if verb == "play":
            plays.append((float(time), rest[0]))
    return plays


from scene_tree import point as centre, read as nodes  # noqa: E402


def texts_of(node):
    return ([node["text"]] if node.get("text") else []) + [t for c in node.get("children", []) for t in texts_of(c)]


def game_layout(path):
    """(the upper row's texts, the gap's point, [(point, sign)] of the loose cards, the OK button's point)"""
    size, found = nodes(path)
    cards = [(n["box"], (texts_of(n) or [""])[0]) for n in found if n["class"] == "SignCard"]
    ok = [centre(size, n["box"]) for n in found if n.get("picture") == "games/btn_ok_icon.png"][0]
    top = max(box[1] for box, _ in cards)
    row = sorted([c for c in cards if c[0][1] == top], key=lambda c: c[0][0])
    gap = [centre(size, box) for box, text in row if text == "?"][0]
    loose = [(centre(size, box), text) for box, text in cards if box[1] != top]
    return [text for _, text in row], gap, loose, ok


def value(parts):
    total, i = int(parts[0]), 1
    while i < len(parts):
        total += int(parts[i + 1]) if parts[i] == "+" else -int(parts[i + 1])
        i += 2
    return total


def right_sign(row):
    for sign in "+-=<>":
        t = [sign if x == "?" else x for x in row]
        if t.count("=") == 1 and 0 < t.index("=") < len(t) - 1:
            k = t.index("=")
            if value(t[:k]) == value(t[k + 1:]):
                return sign
        elif sign in "<>" and len(t) == 3 and (int(t[0]) < int(t[2])) == (sign == "<"):
            return sign
    raise AssertionError("no sign solves %s" % row)


def speech_end(lang, sound):
    data = open(os.path.join(root, "assets", sound), "rb").read()
    return voicechecks.measure(data, sound)["speech_end"]


failures = []
for lang in ("en", "ru"):
    run(["3.5 tree %s/menu.json" % work, "3.6 quit"], "menu_" + lang, lang, 1700000000)
    size, found = nodes(os.path.join(work, "menu.json"))
    start = ["3.5 tap " + [centre(size, n["box"]) for n in found if n.get("picture") == "menu/main_button_3.png"][0]]

    # The rotation is random: find a start of the clock whose first game is the missing sign.
    for epoch in range(1700000000, 1700000040):
        run(start + ["5.8 tree %s/first.json" % work, "6 quit"], "first_" + lang, lang, epoch)
        if any(n["class"] == "MissedSign" for n in nodes(os.path.join(work, "first.json"))[1]):
            break
    else:
        failures.append("%s: no start of the clock begins with the missing-sign game" % lang)
        continue
    row, gap, loose, ok = game_layout(os.path.join(work, "first.json"))
    sign = right_sign(row)
    wrong = [p for p, t in loose if t != sign][0]
    right = [p for p, t in loose if t == sign][0]
    answers = ["11 drag %s %s 0.4" % (wrong, gap), "11.8 tap " + ok, "14 drag %s %s 0.4" % (right, gap), "14.8 tap " + ok,
               "22 quit"]
    plays = run(start + answers, "whole_" + lang, lang, epoch)
    kinds = [("task" if s.startswith("sounds/%s/games/" % lang) else "praise" if "/phrases/correct/" in s
              else "encouragement" if "/phrases/wrong/" in s else "sign" if "/signs/" in s else "other") for _, s in plays]
    # Each sign says its name as it lands on the question mark, before OK judges it.
    if kinds[:6] != ["task", "sign", "encouragement", "sign", "praise", "task"]:
        failures.append("%s: expected a task, a sign, an encouragement, a sign, a praise and the next task, heard %s"
                        % (lang, plays))
        continue
    plays = [p for p, kind in zip(plays, kinds) if kind != "sign"]
    kinds = [kind for kind in kinds if kind != "sign"]
    for i, ((at, sound), kind) in enumerate(zip(plays[:3], kinds)):
        ends = speech_end(lang, sound)
        room = {"task": INSTRUCTION_SECONDS, "encouragement": ENCOURAGEMENT_SECONDS}.get(kind)
        if kind == "praise":
            room = plays[i + 1][0] - at
        if ends > room:
            failures.append("%s: %s (%s) speaks for %.2f s, its time is %.2f s" % (lang, sound, kind, ends, room))
        print("%s %-13s %-55s %.2f s of %.2f s" % (lang, kind, sound, ends, room))

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("missing-sign voices fit their times in both languages")
PY
