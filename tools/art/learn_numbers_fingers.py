#!/usr/bin/python3
"""The raised fingers of each number of the numbers section: one hand up to five, two
hands for six to ten (the left hand shows five, the right one the rest). Fingers stand
apart with a gap of ink between them, so a child can count them; folded fingers show as
knuckles over the palm. All ten pictures have one size, narrow enough to stay clear of
the previous button beside them."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from game_svg import INK, Svg, ellipse, shade  # noqa: E402
from learn_numbers_layout import FINGERS  # noqa: E402

W, H = FINGERS
SKIN = "#ffcf9e"
CUFFS = ("#4d96ff", "#ff6b6b")
OUTLINE = 4.5
# Index, middle, ring and little finger: offset from the palm's middle and raised length.
FINGERS = ((-0.36, 0.78), (-0.12, 0.9), (0.12, 0.82), (0.36, 0.64))


def capsule(x, y, w, length, angle=0):
    """A rounded finger standing on (x, y), pointing up, turned by angle degrees."""
    t = ' transform="rotate(%.1f %.1f %.1f)"' % (angle, x, y) if angle else ""
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"%s/>' % (
        x - w / 2, y - length, w, length + w, w / 2, t)


def hand(svg, cx, wrist, s, count, mirror, cuff, sy=None):
    """A hand with count fingers up (index first, the thumb last) on a sleeve."""
    side = -1 if mirror else 1  # the thumb's side
    sy = sy or s  # two hands side by side are narrower than they are high
    palm_w, palm_h = 100 * s, 92 * sy
    top = wrist - palm_h
    finger_w = 21 * s
    shapes = ['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"/>' % (
        cx - palm_w / 2, top, palm_w, palm_h + 10 * s, 26 * s)]
    for i, (dx, length) in enumerate(FINGERS):
        x = cx + dx * palm_w * -side
        raised = i < count
        shapes.append(capsule(x, top + 12 * sy, finger_w, (length * 100 if raised else 16) * sy))
    thumb_up = count >= 5
    thumb_x = cx + side * palm_w * 0.45
    if thumb_up:
        shapes.append(capsule(thumb_x, top + 52 * sy, finger_w * 1.1, 58 * sy, side * 30))
    svg.shaded(shapes, SKIN, stroke=OUTLINE, offset=(-4 * s, -4 * s), dark=shade(SKIN, 0.08),
               highlights=[ellipse(cx - side * palm_w * 0.2, top + 26 * s, 14 * s, 8 * s, -20)])
    if not thumb_up:
        # The folded thumb lies across the palm.
        svg.shaded([capsule(thumb_x - side * 6 * s, top + 62 * sy, finger_w * 1.05, 40 * s, side * -62)],
                   SKIN, stroke=OUTLINE, offset=(-2, -2), dark=shade(SKIN, 0.1))
    # Palm creases.
    svg.add('<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="2.5" '
            'stroke-linecap="round" opacity="0.35"/>' % (
                cx - palm_w * 0.3, wrist - palm_h * 0.35, cx, wrist - palm_h * 0.2,
                cx + palm_w * 0.3, wrist - palm_h * 0.38, INK))
    # The sleeve.
    svg.shaded(['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"/>' % (
        cx - palm_w * 0.62, wrist, palm_w * 1.24, 30 * sy, 10 * s)], cuff, stroke=OUTLINE,
        offset=(-3, -3), highlights=['<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="2"/>' % (
            cx - palm_w * 0.5, wrist + 5 * s, palm_w * 0.7, 4 * s)])


def fingers(number):
    svg = Svg(W, H)
    if number <= 5:
        hand(svg, W / 2 - 14, H - 40, 1.08, number, False, CUFFS[0], 1.2)
    else:
        hand(svg, W * 0.29, H - 34, 0.6, 5, True, CUFFS[0], 0.98)
        hand(svg, W * 0.71, H - 34, 0.6, number - 5, False, CUFFS[1], 0.98)
    return svg


def main():
    for number in range(1, 11):
        fingers(number).write("learn_numbers/%02d_fingers.svg" % number)


if __name__ == "__main__":
    main()
