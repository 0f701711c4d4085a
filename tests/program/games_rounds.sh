#!/usr/bin/env bash
# Compare numbers, find the pair and count the things, each played headless by the real
# program to a wrong answer and then a right one, in both languages on three screens: the
# child hears an encouragement and then a praise, and the next game comes. Each run reads the
# task from a tree dump and plays it in a second run from the same start of the clock.
# With COUNT_ALONG_SHOTS naming a folder, the shots of every step are kept there.
# Usage: games_rounds.sh <count-along> <source root>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 - "$1" "$work" <<'PY'
import json, os, shutil, struct, subprocess, sys
from scene_tree import point, read as nodes, text

program, work = sys.argv[1:3]
keep = os.environ.get("COUNT_ALONG_SHOTS", "")
SCREENS = ((800, 480), (1280, 768), (1800, 768))
LANDED = 5.8  # the game has dropped in and spoken its task


def run(lines, tag, lang, epoch, size):
    script = os.path.join(work, tag + ".script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    log = os.path.join(work, tag + ".log")
    subprocess.run([program, "--headless", "--size", "%dx%d" % size, "--lang", lang, "--epoch", str(epoch),
                    "--script", script, "--sound-log", log],
                   check=True, env=dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data")))
    return [line.split()[2] for line in open(log) if line.split()[1] == "play"]


def ok_button(size, found):
    return [point(size, n["box"]) for n in found if n.get("picture") == "games/btn_ok_icon.png"][0]


def compare_numbers(size, found, t):
    cards = [n for n in found if n["class"] == "MaxOrMinNumberSignCard"]
    signs = {text(n): point(size, n["box"]) for n in cards if text(n) in ("<", ">", "=", "?")}
    numbers = sorted((n["box"][0], int(text(n))) for n in cards if text(n).isdigit())
    a, b = numbers[0][1], numbers[1][1]
    right = "<" if a < b else ">" if a > b else "="
    wrong = ">" if right == "<" else "<"
    ok = ok_button(size, found)
    return ["%.2f drag %s %s 0.4" % (t, signs[wrong], signs["?"]), "%.2f shot {shot}_2_wrong_sign.png" % (t + 0.7),
            "%.2f tap %s" % (t + 0.8, ok), "%.2f shot {shot}_3_wrong_seen.png" % (t + 0.9),
            "%.2f drag %s %s 0.4" % (t + 2.5, signs[right], signs["?"]), "%.2f tap %s" % (t + 3.3, ok),
            "%.2f shot {shot}_4_right.png" % (t + 3.4)], t + 3.4


def count_things(size, found, t):
    things = sum(len(n.get("children", [])) for n in found if n["class"] == "DozenNode")
    cards = {int(text(n)): point(size, n["box"]) for n in found if n["class"] == "SignCard"}
    wrong = [p for number, p in cards.items() if number != things][0]
    ok = ok_button(size, found)
    return ["%.2f tap %s" % (t, wrong), "%.2f tap %s" % (t + 0.5, ok), "%.2f shot {shot}_2_wrong_seen.png" % (t + 0.6),
            "%.2f tap %s" % (t + 2.0, cards[things]), "%.2f shot {shot}_3_right_chosen.png" % (t + 2.4),
            "%.2f tap %s" % (t + 2.5, ok)], t + 2.5


def find_pair_values(size, found, lang, epoch, screen):
    """Turns the cards over two by two in a run of its own and reads their faces."""
    cards = sorted((n for n in found if n["class"] == "Card"), key=lambda n: (n["box"][1], n["box"][0]))
    taps, t = [], LANDED + 0.2
    for i in range(0, 12, 2):
        taps += ["%.2f tap %s" % (t, point(size, cards[i]["box"])), "%.2f tap %s" % (t + 0.5, point(size, cards[i + 1]["box"])),
                 "%.2f tree %s/pair%d.json" % (t + 1.0, work, i)]
        t += 2.2
    run(START + taps + ["%.2f quit" % t], "pairs", lang, epoch, screen)
    values = []
    for i in range(0, 12, 2):
        faces = {tuple(n["position"]): text(n) for n in nodes("%s/pair%d.json" % (work, i))[1] if n["class"] == "Card"}
        values += [faces[tuple(cards[i]["position"])], faces[tuple(cards[i + 1]["position"])]]
    return [point(size, c["box"]) for c in cards], values


def find_pair(size, found, t, lang, epoch, screen):
    places, values = find_pair_values(size, found, lang, epoch, screen)
    assert sorted(values) == sorted([str(v) for v in range(6)] * 2), values
    by_value = {}
    for p, v in zip(places, values):
        by_value.setdefault(v, []).append(p)
    ok = ok_button(size, found)
    steps = ["%.2f tap %s" % (t, by_value["0"][0]), "%.2f tap %s" % (t + 0.5, by_value["1"][0]),
             "%.2f shot {shot}_2_no_pair.png" % (t + 0.95)]
    t += 1.8
    for v in ("0", "1", "2"):
        steps += ["%.2f tap %s" % (t, by_value[v][0]), "%.2f tap %s" % (t + 0.5, by_value[v][1])]
        t += 1.6
    steps += ["%.2f tap %s" % (t, ok), "%.2f shot {shot}_3_wrong_seen.png" % (t + 0.15)]
    t += 1.5
    for v in ("3", "4", "5"):
        steps += ["%.2f tap %s" % (t, by_value[v][0]), "%.2f tap %s" % (t + 0.5, by_value[v][1])]
        t += 1.6
    steps += ["%.2f shot {shot}_4_all_pairs.png" % t, "%.2f tap %s" % (t + 0.1, ok), "%.2f shot {shot}_5_right.png" % (t + 0.2)]
    return steps, t + 0.2


GAMES = {"MaxOrMinNumber": ("compare_numbers", compare_numbers), "CalculateThings": ("count_things", count_things),
         "FindPairLayer": ("find_pair", find_pair)}

failures = []
run(["3.5 tree %s/menu.json" % work, "3.6 quit"], "menu", "en", 1700000000, (1280, 768))
size, found = nodes(os.path.join(work, "menu.json"))
games_button = [point(size, n["box"]) for n in found if n.get("picture") == "menu/main_button_3.png"][0]
START = ["3.5 tap " + games_button]

# The rotation is random: find a start of the clock whose first game is each of ours.
epochs = {}
for epoch in range(1700000000, 1700000200):
    run(START + ["%.2f tree %s/first.json" % (LANDED, work), "%.2f quit" % (LANDED + 0.1)], "first", "en", epoch,
        (1280, 768))
    classes = {n["class"] for n in nodes(os.path.join(work, "first.json"))[1]}
    for game in GAMES:
        if game in classes and game not in epochs:
            epochs[game] = epoch
    if len(epochs) == len(GAMES):
        break
for game in GAMES:
    if game not in epochs:
        failures.append("no start of the clock begins with %s" % game)

for game, epoch in sorted(epochs.items()):
    name, plan = GAMES[game]
    for screen in SCREENS:
        for lang in ("en", "ru"):
            label = "%s %dx%d %s" % (name, screen[0], screen[1], lang)
            shot = os.path.join(work, "%s_%dx%d_%s" % (name, screen[0], screen[1], lang))
            run(START + ["%.2f tree %s/task.json" % (LANDED, work), "%.2f shot %s_1_task.png" % (LANDED, shot),
                         "%.2f quit" % (LANDED + 0.1)], "task", lang, epoch, screen)
            size, found = nodes(os.path.join(work, "task.json"))
            if not any(n["class"] == game for n in found):
                failures.append("%s: the first game is another one at this size" % label)
                continue
            if game == "FindPairLayer":
                steps, end = plan(size, found, LANDED + 0.2, lang, epoch, screen)
            else:
                steps, end = plan(size, found, LANDED + 0.2)
            steps = [s.replace("{shot}", shot) for s in steps]
            plays = run(START + steps + ["%.2f quit" % (end + 5)], "round", lang, epoch, screen)
            heard = [("task" if p.startswith("sounds/%s/games/" % lang) else "praise" if "/phrases/correct/" in p
                      else "encouragement" if "/phrases/wrong/" in p else None) for p in plays]
            heard = [h for h in heard if h]
            if heard != ["task", "encouragement", "praise", "task"]:
                failures.append("%s: heard %s" % (label, plays))
            for png in sorted(f for f in os.listdir(work) if f.startswith(os.path.basename(shot)) and f.endswith(".png")):
                data = open(os.path.join(work, png), "rb").read()
                if data[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", data[16:24]) != screen:
                    failures.append("%s: %s is not a %dx%d PNG" % (label, png, screen[0], screen[1]))
                if keep:
                    shutil.copy(os.path.join(work, png), keep)
            print("%-28s played to a wrong and then a right answer" % label)

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("compare numbers, find the pair and count the things play through on every screen in both languages")
PY
