#!/usr/bin/python3
"""Where the numbers section puts its pictures, and the proof that they fit.

The game fits each thing of number n into a box (fractions of the visible width W and
height H) centred at a place of the same table (learning/LearnNumbersSliderAdapter.cpp
holds the same numbers), so a picture's proportions decide its size on screen. The
proportions below are chosen so that on every screen from 5:3 to 21:9, in both asset
sets, every thing lies inside its scene (the right 70 % of the screen), no two things
overlap and none lies under the next button, and the raised fingers stay clear of the
previous button. Narrower screens (4:3, 3:2) keep the 5:3 arrangement squeezed sideways
towards the scene's left edge, as the game does (squeezed below), so the same holds there.
Run alone, it checks and reports.
"""
import itertools
import sys

# number -> [(box w, box h, centre x, centre y)], fractions of W and H
PLACES = {
    1: [(0.55, 0.55, 0.62, 0.5)],
    2: [(0.5, 0.5, 0.63, 0.73), (0.5, 0.5, 0.68, 0.3)],
    3: [(0.5, 0.3, 0.72, 0.78), (0.4, 0.4, 0.52, 0.45), (0.4, 0.4, 0.72, 0.24)],
    4: [(0.3, 0.3, 0.5, 0.7), (0.3, 0.3, 0.84, 0.75), (0.3, 0.3, 0.5, 0.25), (0.3, 0.3, 0.82, 0.25)],
    5: [(0.35, 0.25, x, y) for x, y in ((0.48, 0.75), (0.84, 0.2), (0.66, 0.48), (0.5, 0.2),
                                       (0.84, 0.73))],
    6: [(0.3, 0.2, x, y) for x, y in ((0.5, 0.78), (0.85, 0.2), (0.5, 0.52), (0.85, 0.48),
                                      (0.5, 0.2), (0.85, 0.78))],
    7: [(0.225, 0.25, x, y) for x, y in ((0.5, 0.82), (0.8, 0.2), (0.45, 0.52), (0.84, 0.48),
                                        (0.5, 0.2), (0.8, 0.78), (0.64, 0.5))],
    8: [(0.15, 0.3, x, y) for x, y in ((0.4, 0.25), (0.6, 0.34), (0.74, 0.75), (0.9, 0.29),
                                       (0.4, 0.73), (0.58, 0.7), (0.72, 0.22), (0.9, 0.74))],
    9: [(0.23, 0.2, x, y) for x, y in ((0.42, 0.8), (0.65, 0.8), (0.89, 0.8), (0.5, 0.55),
                                       (0.8, 0.58), (0.42, 0.32), (0.75, 0.35), (0.45, 0.12),
                                       (0.75, 0.12))],
    # Thing 8 sits only 0.18 H below thing 6: its box is lower so the two stay apart.
    10: [(0.23, 0.16 if i == 7 else 0.2, x, y) for i, (x, y) in enumerate(
        ((0.42, 0.8), (0.6, 0.8), (0.84, 0.8), (0.45, 0.55), (0.75, 0.58), (0.43, 0.32),
         (0.7, 0.35), (0.45, 0.14), (0.9, 0.39), (0.64, 0.15)))],
}

# Width / height of every thing picture of a number (all things of a number are one kind).
ASPECT = {1: 1.0, 2: 3.0, 3: 0.75, 4: 1.2, 5: 1.0, 6: 1.0, 7: 1.0, 8: 0.33, 9: 1.4, 10: 1.1}

SCENE_LEFT = 0.3  # the scene covers x from 0.3 W to W
SCENE = (1260, 768)  # medium; the widest screen shows it whole at full height

# The navigation buttons: pictures of BUTTON px at medium, shown at 0.8, in a row centred
# at 0.2 H that spans 97.5 % of the width.
BUTTON = 90
BUTTON_SCALE = 0.8
MENU_Y = 0.2
EDGE_MARGIN = 0.0125

# The raised fingers beside the previous button: their picture size and place.
FINGERS = (208, 270)
FINGERS_PLACE = (0.4, 0.35, 0.15, 0.176)

SETS = {"medium": 768, "small": 480}
NARROWEST_ARRANGED = 5 / 3  # the places above are for this aspect and wider ones
WIDTHS = (4 / 3, 1.5, 5 / 3, 16 / 9, 1.9, 2.0, 2.1, 2.2, 2.344)  # screen aspect ratios W / H
TOUCH = 0.5  # boxes that only touch (within half a unit) do not overlap


def small(v):
    """The small set's size of a medium one, as the picture renderer rounds it."""
    return max(1, (v * 5 + 4) // 8)


def picture_size(number):
    """The medium pixel size of the things of number: as large as they are ever shown."""
    a = ASPECT[number]
    height = 0
    for w, h, _, _ in PLACES[number]:
        for ratio in WIDTHS:
            W = ratio * 768
            height = max(height, min(h * 768, w * W / a))
    height = int(round(height))
    return int(round(a * height)), height


def button_size(set_name):
    return (BUTTON if set_name == "medium" else small(BUTTON)) * BUTTON_SCALE


def squeezed(place, W, H, set_name):
    """A place of the 5:3 arrangement on a narrower screen. Sideways, both sides of the
    scene's left edge are mapped by scale factors that keep each navigation button's inner
    edge where the 5:3 screen has it, relative to the things; boxes shrink with the same
    factor and with the screen's aspect, so every thing keeps its proportion to the width
    and only gains room above and below. So nothing meets a button or another thing that
    did not on the 5:3 screen."""
    box_w, box_h, x, y = place
    aspect = W / H
    if aspect >= NARROWEST_ARRANGED:
        return place
    b = button_size(set_name)
    W0 = NARROWEST_ARRANGED * H
    if x >= SCENE_LEFT:
        squeeze = ((1 - EDGE_MARGIN) - b / W - SCENE_LEFT) / ((1 - EDGE_MARGIN) - b / W0 - SCENE_LEFT)
    else:
        squeeze = (SCENE_LEFT - EDGE_MARGIN - b / W) / (SCENE_LEFT - EDGE_MARGIN - b / W0)
    return (box_w * squeeze, box_h * squeeze * aspect / NARROWEST_ARRANGED,
            SCENE_LEFT + (x - SCENE_LEFT) * squeeze, y)


def fitted(size, box_w, box_h, x, y, W, H):
    pw, ph = size
    s = min(box_w * W / pw, box_h * H / ph)
    return (x * W - pw * s / 2, y * H - ph * s / 2, x * W + pw * s / 2, y * H + ph * s / 2)


def overlap(p, q):
    return min(p[2], q[2]) - max(p[0], q[0]) > TOUCH and min(p[3], q[3]) - max(p[1], q[1]) > TOUCH


def next_button(W, H, set_name):
    b = button_size(set_name)
    right = W * (1 - EDGE_MARGIN)
    return (right - b, MENU_Y * H - b / 2, right, MENU_Y * H + b / 2)


def previous_button(W, H, set_name):
    b = button_size(set_name)
    left = W * EDGE_MARGIN
    return (left, MENU_Y * H - b / 2, left + b, MENU_Y * H + b / 2)


def problems():
    found = []
    for set_name, H in SETS.items():
        fingers = FINGERS if set_name == "medium" else (small(FINGERS[0]), small(FINGERS[1]))
        for ratio in WIDTHS:
            W = H * ratio
            if overlap(fitted(fingers, *squeezed(FINGERS_PLACE, W, H, set_name), W, H),
                       previous_button(W, H, set_name)):
                found.append("%s %dx%d: the fingers lie under the previous button" % (set_name, round(W), H))
        for number, places in PLACES.items():
            size = picture_size(number)
            if set_name == "small":
                size = (small(size[0]), small(size[1]))
            for ratio in WIDTHS:
                W = H * ratio
                boxes = [fitted(size, *squeezed(place, W, H, set_name), W, H) for place in places]
                where = "%s %dx%d, number %d" % (set_name, round(W), H, number)
                for k, r in enumerate(boxes, 1):
                    if r[0] < SCENE_LEFT * W - TOUCH or r[2] > W + TOUCH or r[1] < -TOUCH or r[3] > H + TOUCH:
                        found.append("%s: thing %d leaves its scene" % (where, k))
                    if overlap(r, next_button(W, H, set_name)):
                        found.append("%s: thing %d lies under the next button" % (where, k))
                for (i, p), (j, q) in itertools.combinations(enumerate(boxes, 1), 2):
                    if overlap(p, q):
                        found.append("%s: things %d and %d overlap" % (where, i, j))
    return found


def check():
    """Raises SystemExit with every problem when the layout does not fit."""
    found = problems()
    if found:
        sys.stderr.write("learn numbers layout:\n  " + "\n  ".join(found) + "\n")
        raise SystemExit(1)


if __name__ == "__main__":
    check()
    print("learn numbers layout: %d numbers fit on %d screen shapes in %d sets"
          % (len(PLACES), len(WIDTHS), len(SETS)))
