#!/usr/bin/env bash
# Compare numbers, find the pair and count the things, each played headless by the real
# program to a wrong answer and then a right one, in both languages on three screens: the
# child hears an encouragement and then a praise, and the next game comes. Each run reads the
# task from a tree dump and plays it in a second run from the same start of the clock
# (tests/program/game_rounds.py). With COUNT_ALONG_SHOTS naming a folder, the shots of every
# step are kept there.
# Usage: games_rounds.sh <count-along> <source root>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 - "$1" "$work" <<'PY'
import sys
from game_rounds import LANDED, Rounds, ok_button
from scene_tree import point, read as nodes, text

program, work = sys.argv[1:3]


def compare_numbers(size, found, t, task):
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


def count_things(size, found, t, task):
    things = sum(len(n.get("children", [])) for n in found if n["class"] == "DozenNode")
    cards = {int(text(n)): point(size, n["box"]) for n in found if n["class"] == "SignCard"}
    wrong = [p for number, p in cards.items() if number != things][0]
    ok = ok_button(size, found)
    return ["%.2f tap %s" % (t, wrong), "%.2f tap %s" % (t + 0.5, ok), "%.2f shot {shot}_2_wrong_seen.png" % (t + 0.6),
            "%.2f tap %s" % (t + 2.0, cards[things]), "%.2f shot {shot}_3_right_chosen.png" % (t + 2.4),
            "%.2f tap %s" % (t + 2.5, ok)], t + 2.5


def find_pair_values(size, found, task):
    """Turns the cards over two by two in a run of its own and reads their faces."""
    cards = sorted((n for n in found if n["class"] == "Card"), key=lambda n: (n["box"][1], n["box"][0]))
    taps, t = [], LANDED + 0.2
    for i in range(0, 12, 2):
        taps += ["%.2f tap %s" % (t, point(size, cards[i]["box"])), "%.2f tap %s" % (t + 0.5, point(size, cards[i + 1]["box"])),
                 "%.2f tree %s/pair%d.json" % (t + 1.0, work, i)]
        t += 2.2
    rounds.run(rounds.start + taps + ["%.2f quit" % t], "pairs", task.lang, task.epoch, task.screen)
    values = []
    for i in range(0, 12, 2):
        faces = {tuple(n["position"]): text(n) for n in nodes("%s/pair%d.json" % (work, i))[1] if n["class"] == "Card"}
        values += [faces[tuple(cards[i]["position"])], faces[tuple(cards[i + 1]["position"])]]
    return [point(size, c["box"]) for c in cards], values


def find_pair(size, found, t, task):
    places, values = find_pair_values(size, found, task)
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


rounds = Rounds(program, work)
rounds.play({"MaxOrMinNumber": ("compare_numbers", compare_numbers), "CalculateThings": ("count_things", count_things),
             "FindPairLayer": ("find_pair", find_pair)})
rounds.finish("compare numbers, find the pair and count the things play through on every screen in both languages")
PY
