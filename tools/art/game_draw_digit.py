#!/usr/bin/python3
"""Trace-the-digit pictures: each digit is a few thick strokes drawn as an ink outline around
a see-through body, so the child's paint (drawn beneath the picture) shows inside it, with a
dashed guide along the middle of each stroke.

The target cells come from the game's table (games/DrawDigitTargets.cpp is read, not
copied). Before anything is drawn this proves, for all ten digits, that the centre of every
target cell lies well inside the digit's strokes and that every stroke stays inside the
picture; a digit that fails stops the build with a message naming it.

Grid units: 15 x 25 cells over the whole picture, (0, 0) at its lower-left corner, y up."""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import INK, Svg  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "games", "DrawDigitTargets.cpp")
COLUMNS, ROWS = 15, 25
CELL = 22             # pixels of one grid cell at medium
HALF = 1.6            # half the stroke width, in cells
OUTLINE = 5           # ink outline width in pixels
INSIDE = HALF - 0.15  # how deep inside a stroke a target's centre must lie
_ROW = re.compile(r'\{(\d), "games/drawDigit/([0-9a-z_]+\.png)",\s*\{(.*)\}\},?\s*$')
_POINT = re.compile(r"\{(-?[0-9.]+)f?,\s*(-?[0-9.]+)f?\}")


def read_table(path=TABLE):
    """[(digit, file, [(x, y), ...]), ...] in the table's order."""
    digits = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = _ROW.search(line.strip())
            if m:
                targets = [(float(x), float(y)) for x, y in _POINT.findall(m.group(3))]
                digits.append((int(m.group(1)), m.group(2), targets))
    if len(digits) != 10:
        raise SystemExit("game_draw_digit: expected ten digits in %s, found %d" % (path, len(digits)))
    return digits


def smooth(points, samples=12):
    """An open Catmull-Rom curve through points, as a polyline."""
    p = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for s in range(samples):
            t = s / float(samples)
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(points[-1])
    return out


def ellipse(cx, cy, rx, ry, samples=72):
    pts = [(cx + rx * math.cos(2 * math.pi * i / samples), cy + ry * math.sin(2 * math.pi * i / samples))
           for i in range(samples)]
    return pts + [pts[0]]


def arc(cx, cy, r, start, end, samples=40):
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / samples)),
             cy + r * math.sin(math.radians(start + (end - start) * i / samples))) for i in range(samples + 1)]


# Each digit: its strokes as polylines in grid units, drawn through its targets.
STROKES = {
    1: [[(12.7, 22.6), (12.7, 1.75)], [(12.7, 22.6), (1.9, 16.2)]],
    2: [arc(7.5, 17.5, 5.5, 190, -30) + [(1.75, 1.75), (13.1, 1.75)]],
    3: [smooth([(2.5, 21.8), (6, 23.1), (9.5, 23), (12.3, 21), (12.5, 18.5), (10.5, 14.8), (6.5, 13.5)]),
        smooth([(6.5, 13.5), (11, 12.6), (13, 9.5), (12.5, 5.5), (8.5, 2.1), (4, 2.3), (1.9, 4.2)])],
    4: [[(4.6, 22.6), (1.9, 9.2), (13.2, 9.2)], [(13.2, 22.4), (11.3, 2.1)]],
    5: [[(12.5, 22.6), (3.2, 22.6), (2.8, 14.5)],
        smooth([(2.8, 14.5), (8.5, 14.1), (12.4, 11.5), (13.1, 7.5), (11.2, 3.4), (6.5, 1.9), (2.1, 2.5)])],
    6: [ellipse(7.55, 8.8, 5.65, 6.2),
        smooth([(1.9, 9.5), (2.2, 16.5), (4.6, 21.2), (9, 22.9), (13, 21.1)])],
    7: [[(1.9, 23), (13.2, 23), (4.5, 2.2)]],
    8: [ellipse(7.5, 18.5, 5, 4.6), ellipse(7.5, 7.4, 5.6, 5.4)],
    9: [ellipse(7.5, 16, 5.6, 6.5), smooth([(13.1, 16), (13.1, 8), (11.5, 3.5), (8.5, 1.9), (3.5, 2.5)])],
    0: [ellipse(7.5, 12.5, 5.6, 10.6)],
}


def distance_to_polyline(p, line):
    best = float("inf")
    for a, b in zip(line, line[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length2 = dx * dx + dy * dy
        t = 0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
        best = min(best, math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy)))
    return best


def problems(digit, targets, strokes):
    """Why a digit's strokes do not fit its targets and its picture ([] when they do)."""
    found = []
    for x, y in targets:
        centre = (x + 0.5, y + 0.5)
        depth = min(distance_to_polyline(centre, s) for s in strokes)
        if depth > INSIDE:
            found.append("digit %d: target (%g, %g) lies %.2f cells from its strokes' middle (at most %.2f)"
                         % (digit, x, y, depth, INSIDE))
    edge = HALF + OUTLINE / 2.0 / CELL
    for stroke in strokes:
        for x, y in stroke:
            if not (edge <= x <= COLUMNS - edge and edge <= y <= ROWS - edge):
                found.append("digit %d: a stroke runs out of the picture at (%.2f, %.2f)" % (digit, x, y))
                break
    return found


def px(point):
    return (point[0] * CELL, (ROWS - point[1]) * CELL)


def path_of(stroke):
    return "M" + " L".join("%.1f,%.1f" % px(p) for p in stroke)


def draw(digit, file, strokes):
    svg = Svg(COLUMNS * CELL, ROWS * CELL)
    d = " ".join(path_of(s) for s in strokes)
    body = HALF * 2 * CELL
    mask = svg.new_id("m")
    # The ink ring: the wide stroke minus the body, so the paint beneath shows inside.
    svg.define('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
               '<rect width="100%%" height="100%%" fill="black"/>'
               '<path d="%s" fill="none" stroke="white" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"/>'
               '<path d="%s" fill="none" stroke="black" stroke-width="%.1f" stroke-linecap="round" stroke-linejoin="round"/>'
               '</mask>' % (mask, svg.width, svg.height, d, body + 2 * OUTLINE, d, body))
    svg.add('<path d="%s" fill="none" stroke="#ffffff" stroke-width="%.1f" stroke-linecap="round" '
            'stroke-linejoin="round" opacity="0.3"/>' % (d, body))
    svg.add('<rect width="100%%" height="100%%" fill="%s" mask="url(#%s)"/>' % (INK, mask))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" '
            'stroke-linejoin="round" stroke-dasharray="2 16" opacity="0.45"/>' % (d, INK))
    svg.write(os.path.join("games", "drawDigit", file[:-4] + ".svg"))


def main():
    table = read_table()
    found = []
    for digit, file, targets in table:
        found += problems(digit, targets, STROKES[digit])
    if found:
        for line in found:
            print("game_draw_digit: " + line, file=sys.stderr)
        return 1
    for digit, file, targets in table:
        draw(digit, file, STROKES[digit])
    return 0


if __name__ == "__main__":
    sys.exit(main())
