#!/usr/bin/env bash
# Connect the dots, trace the digit and move the items, each played headless by the real
# program with drags, in both languages on three screens: first a wrong answer (a drawing
# left unfinished, every item in one container), which is encouraged while the task stays on
# screen (the items gone home), then the right one, which is praised before the next task is
# spoken. Each run reads the task from a tree dump and plays it in a second run from the
# same start of the clock (tests/program/game_rounds.py); the digit is traced inside its own
# picture's outline, row by row, as a finger colouring it in would. With COUNT_ALONG_SHOTS
# naming a folder, the shots of every step are kept there.
# Usage: drag_games_rounds.sh <count-along> <source root>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 - "$1" "$2" "$work" <<'PY'
import os, sys
from PIL import Image
from game_rounds import Rounds, ok_button
from scene_tree import point, text

program, root, work = sys.argv[1:4]


def at(size, x, y):
    """A world point as a script's fractions of the screen."""
    return "%.4f %.4f" % (x / size[0], y / size[1])


def anchor_point(node):
    """Where a node's anchor lies on screen (its position, in world coordinates)."""
    box = node["box"]
    return box[0] + node["anchor"][0] * box[2], box[1] + node["anchor"][1] * box[3]


def drag(t, a, b, seconds=0.3):
    return "%.2f drag %s %s %.2f" % (t, a, b, seconds)


def same_nodes(before, after, cls, picture):
    """The task is still on screen: the node of class cls showing the same picture is there."""
    shown = lambda found: [n.get("picture") for n in found if n["class"] == cls and n.get("picture", "").startswith(picture)]
    return [] if shown(before) and shown(before) == shown(after) else ["the task left after a wrong answer"]


def connect_dots(size, found, t, task):
    """Dot 1 to dot 3, OK too early; then on from dot 3 to the last dot, and OK."""
    dots = sorted((int(text(n)), at(size, *anchor_point(n))) for n in found if n["class"] == "ConnectDotsPoint")
    assert [n for n, _ in dots] == list(range(1, len(dots) + 1)), dots
    places = [p for _, p in dots]
    ok = ok_button(size, found)
    steps = [drag(t, places[0], places[1]), drag(t + 0.5, places[1], places[2]),
             "%.2f shot {shot}_2_three_dots.png" % (t + 1.0), "%.2f tap %s" % (t + 1.1, ok),
             "%.2f shot {shot}_3_wrong_seen.png" % (t + 1.25), "%.2f tree {work}/wrong.json" % (t + 1.3)]
    t += 3.5  # the encouragement heard and the next dot's pulses over
    for a, b in zip(places[2:], places[3:]):
        steps.append(drag(t, a, b))
        t += 0.5
    steps += ["%.2f shot {shot}_4_all_dots.png" % t, "%.2f tap %s" % (t + 0.1, ok),
              "%.2f shot {shot}_5_right.png" % (t + 0.2)]
    return steps, t + 0.2, lambda wrong: same_nodes(found, wrong, "Sprite", "games/connectDots/")


def digit_strokes(size, card):
    """Strokes along the rows of the digit's picture where it is drawn (its body and outline)."""
    # Both sets draw the same digit; the medium picture is the finer one.
    picture = Image.open(os.path.join(root, "assets", "medium", card["picture"])).convert("RGBA")
    width, height = picture.size
    alpha = picture.getchannel("A").load()
    box = card["box"]
    strokes = []
    for row in range(6, height, 12):  # rows closer than a target's cell
        runs, start = [], None
        for column in range(width + 1):
            inside = column < width and alpha[column, row] > 20
            if inside and start is None:
                start = column
            elif not inside and start is not None:
                runs.append((start, column - 1))
                start = None
        y = box[1] + (1 - row / height) * box[3]
        for a, b in runs:
            strokes.append((at(size, box[0] + a / width * box[2], y), at(size, box[0] + b / width * box[2], y)))
    return strokes


def trace_digit(size, found, t, task):
    """The upper rows of the digit only, OK too early; then the rest of the digit, and OK."""
    card = [n for n in found if n["class"] == "DrawDigitCard"][0]
    strokes = digit_strokes(size, card)
    ok = ok_button(size, found)
    steps = []
    for a, b in strokes[:3]:
        steps.append(drag(t, a, b, 0.4))
        t += 0.5
    steps += ["%.2f shot {shot}_2_begun.png" % t, "%.2f tap %s" % (t + 0.1, ok),
              "%.2f shot {shot}_3_wrong_seen.png" % (t + 0.25), "%.2f tree {work}/wrong.json" % (t + 0.3)]
    t += 3.0  # the encouragement heard and the digit's pulses over
    for a, b in strokes[3:]:
        steps.append(drag(t, a, b, 0.4))
        t += 0.5
    steps += ["%.2f shot {shot}_4_traced.png" % t, "%.2f tap %s" % (t + 0.1, ok),
              "%.2f shot {shot}_5_right.png" % (t + 0.2)]
    return steps, t + 0.2, lambda wrong: same_nodes(found, wrong, "DrawDigitCard", "games/drawDigit/")


def items_home(before, after):
    """The items lie where they lay when the task began."""
    places = lambda found: sorted(tuple(round(v) for v in n["box"][:2]) for n in found if n["class"] == "MoveItemsSprite")
    return [] if places(before) == places(after) else ["the items are not back home: %s" % places(after)]


def move_items(size, found, t, task):
    """Every item into the first container, OK; then each container's number of items, and OK."""
    zones = sorted((n for n in found if n["class"] == "ItemsSpriteZone"), key=lambda n: n["box"][0])
    numbers = [n for n in found if n["class"] == "Label" and text(n).isdigit()]
    wanted = []
    for zone in zones:
        x0, width = zone["box"][0], zone["box"][2]
        wanted.append([int(text(n)) for n in numbers if x0 <= n["box"][0] + n["box"][2] / 2 <= x0 + width][0])
    items = sorted((n for n in found if n["class"] == "MoveItemsSprite"), key=lambda n: (-n["box"][1], n["box"][0]))
    assert len(zones) == 2 and sum(wanted) == len(items) and wanted[1] > 0, (wanted, len(items))

    def into(zone, n):  # the n-th place in a container, a little apart from the others
        box = zone["box"]
        return at(size, box[0] + box[2] * (0.2 + 0.15 * (n % 5)), box[1] + box[3] * (0.65 if n < 5 else 0.4))

    ok = ok_button(size, found)
    steps = []
    for n, item in enumerate(items):
        steps.append(drag(t, point(size, item["box"]), into(zones[0], n), 0.4))
        t += 0.6
    steps += ["%.2f shot {shot}_2_all_in_one.png" % t, "%.2f tap %s" % (t + 0.1, ok),
              "%.2f shot {shot}_3_wrong_seen.png" % (t + 0.25), "%.2f tree {work}/wrong.json" % (t + 2.0)]
    t += 3.0  # the encouragement heard and the items gone home
    for n, item in enumerate(items):
        zone = 0 if n < wanted[0] else 1
        steps.append(drag(t, point(size, item["box"]), into(zones[zone], n if zone == 0 else n - wanted[0]), 0.4))
        t += 0.6
    steps += ["%.2f shot {shot}_4_split.png" % t, "%.2f tap %s" % (t + 0.1, ok),
              "%.2f shot {shot}_5_right.png" % (t + 0.2)]
    return steps, t + 0.2, lambda wrong: items_home(found, wrong)


rounds = Rounds(program, work)
rounds.play({"ConnectDotsGame": ("connect_dots", connect_dots), "DrawDigitGame": ("trace_digit", trace_digit),
             "MoveItems": ("move_items", move_items)})
rounds.finish("connect the dots, trace the digit and move the items play through on every screen in both languages")
PY
