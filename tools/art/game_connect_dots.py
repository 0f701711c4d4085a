#!/usr/bin/python3
"""Connect-the-dots pictures. The outline of each picture is a smooth closed curve through
the dots exactly as the game's point table lists them (games/ConnectDotsPictures.cpp is
read, not copied), so the child's finished drawing is the picture's outline. Eyes, spots
and stripes are placed in the same grid units, clipped to the body.

The grid is 25 x 15 cells (landscape) or 15 x 25 (portrait), with (0, 0) at its lower-left
corner and y upwards; the picture adds a margin of MARGIN cells on every side, because some
dots lie a little outside the grid."""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import INK, LEAF, STEM, Svg, lighter, shade  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "games", "ConnectDotsPictures.cpp")
MARGIN = 2        # ConnectDotsGame::kGridMargin
LANDSCAPE_CELL = 28
PORTRAIT_CELL = 20
LINE = 5          # the ink outline's half width, as on the other game pictures
_ROW = re.compile(r'\{"games/connectDots/([a-z_0-9]+\.png)",\s*\{(.*)\}\},?\s*$')
_POINT = re.compile(r"\{(-?[0-9.]+)f?,\s*(-?[0-9.]+)f?\}")


def read_table(path=TABLE):
    """[(file, [(x, y), ...]), ...] in the table's order."""
    pictures = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = _ROW.search(line.strip())
            if m:
                points = [(float(x), float(y)) for x, y in _POINT.findall(m.group(2))]
                pictures.append((m.group(1), points))
    if len(pictures) != 10:
        raise SystemExit("game_connect_dots: expected ten pictures in %s, found %d" % (path, len(pictures)))
    return pictures


def landscape(points):
    """Values 0-3, 8 and 9 are landscape; the table's x range tells them apart."""
    return max(x for x, _ in points) > 17


class Grid:
    def __init__(self, is_landscape):
        self.cols, self.rows = (25, 15) if is_landscape else (15, 25)
        self.cell = LANDSCAPE_CELL if is_landscape else PORTRAIT_CELL
        self.width = (self.cols + 2 * MARGIN) * self.cell
        self.height = (self.rows + 2 * MARGIN) * self.cell

    def px(self, x, y):
        return ((x + MARGIN) * self.cell, self.height - (y + MARGIN) * self.cell)

    def length(self, cells):
        return cells * self.cell


def outline_path(grid, points, tension=0.55):
    """A closed Catmull-Rom curve through every dot, as cubic Bezier pieces. A tension under
    one keeps it near the straight lines the child draws."""
    p = [grid.px(x, y) for x, y in points]
    n = len(p)
    d = ["M%.2f,%.2f" % p[0]]
    for i in range(n):
        p0, p1, p2, p3 = p[i - 1], p[i], p[(i + 1) % n], p[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d.append("C%.2f,%.2f %.2f,%.2f %.2f,%.2f" % (c1 + c2 + p2))
    return " ".join(d) + " Z"


class Picture:
    """Helpers in grid units for the details of one picture."""

    def __init__(self, grid):
        self.g = grid
        self.items = []   # drawn inside the body's clip
        self.over = []    # drawn above the body, unclipped (eyes may sit on the edge)
        self.under = []   # drawn below the body (stems, antennae)

    def circle(self, x, y, r, fill, to=None, opacity=1):
        cx, cy = self.g.px(x, y)
        (to if to is not None else self.items).append(
            '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%g"/>' % (cx, cy, self.g.length(r), fill, opacity))

    def ellipse(self, x, y, rx, ry, fill, angle=0, to=None, opacity=1):
        cx, cy = self.g.px(x, y)
        (to if to is not None else self.items).append(
            '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" opacity="%g" transform="rotate(%g %.1f %.1f)"/>'
            % (cx, cy, self.g.length(rx), self.g.length(ry), fill, opacity, -angle, cx, cy))

    def line(self, pts, colour, width, to=None, opacity=1, outline=False):
        d = "M" + " L".join("%.1f,%.1f" % self.g.px(x, y) for x, y in pts)
        target = to if to is not None else self.items
        if outline:
            target.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (d, INK, self.g.length(width) + 2 * LINE))
        target.append('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                      'stroke-linejoin="round" opacity="%g"/>' % (d, colour, self.g.length(width), opacity))

    def curve(self, pts, colour, width, to=None, opacity=1):
        """A smooth open stroke through pts (quadratic pieces through midpoints)."""
        q = [self.g.px(x, y) for x, y in pts]
        d = ["M%.1f,%.1f" % q[0]]
        for i in range(1, len(q) - 1):
            mid = ((q[i][0] + q[i + 1][0]) / 2, (q[i][1] + q[i + 1][1]) / 2)
            d.append("Q%.1f,%.1f %.1f,%.1f" % (q[i] + mid))
        d.append("L%.1f,%.1f" % q[-1])
        (to if to is not None else self.items).append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" opacity="%g"/>'
            % (" ".join(d), colour, self.g.length(width), opacity))

    def polygon(self, pts, fill, to=None, opacity=1):
        d = "M" + " L".join("%.1f,%.1f" % self.g.px(x, y) for x, y in pts) + " Z"
        (to if to is not None else self.items).append(
            '<path d="%s" fill="%s" opacity="%g" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            % (d, fill, opacity, INK))

    def eye(self, x, y, r=0.75):
        self.circle(x, y, r + 0.12, INK, to=self.over)
        self.circle(x, y, r, "#ffffff", to=self.over)
        self.circle(x + r * 0.2, y - r * 0.05, r * 0.55, INK, to=self.over)
        self.circle(x + r * 0.02, y + r * 0.28, r * 0.2, "#ffffff", to=self.over)


def delphin(p):
    p.ellipse(10, 6.5, 9, 2.6, lighter("#5aa9e6", 0.55), angle=8)
    p.curve([(0.2, 9.2), (1.8, 8.6), (3.2, 8.6)], INK, 0.22)
    p.eye(4.8, 11.2)
    p.curve([(11.5, 12.8), (14.5, 12.3), (17, 10.5)], lighter("#5aa9e6", 0.35), 0.35, opacity=0.9)


def dragonfly(p):
    wing = "#bfe8ff"
    for pts in ([(0, 9), (4, 10), (9, 9.5)], [(0, 14.5), (5, 13.5), (9.5, 11.5)],
                [(7, 0.5), (8, 3), (10, 5.5)], [(22.5, 5.5), (19, 7), (16, 8.5)]):
        p.curve(pts, lighter(wing, 0.5), 0.18, opacity=0.9)
    p.ellipse(12.5, 8.8, 14, 1.3, "#2ec4b6", angle=3)
    for x in range(15, 25, 2):
        p.line([(x, 7.4), (x, 10.6)], shade("#2ec4b6", 0.2), 0.3)
    p.circle(13.5, 11.3, 1.9, "#2ec4b6")
    p.eye(14.3, 11.8, 0.7)


def hedgehog(p):
    face = "#f3c98b"
    p.ellipse(21.5, 6.5, 4.5, 5.2, face, angle=-10)
    for i in range(9):
        t = i / 8.0
        x = 3 + t * 14
        y = 5 + math.sin(t * math.pi) * 6
        p.line([(x - 1.2, y - 1.2), (x + 0.5, y + 2.4)], shade("#8d5a2b", 0.18), 0.35)
    p.eye(21.8, 8.4, 0.6)
    p.circle(25.1, 6.2, 0.65, INK, to=p.over)
    p.ellipse(23, 2.5, 2, 1.2, shade(face, 0.15))


def korowa(p):
    spot = "#5b4033"
    p.ellipse(7, 9, 3, 2.2, spot, angle=20)
    p.ellipse(14.5, 10.5, 2.4, 1.7, spot, angle=-15)
    p.ellipse(12, 6.5, 1.6, 1.2, spot)
    p.ellipse(24.2, 9.3, 1.6, 1.3, "#f7a8b8")
    p.circle(23.7, 9.3, 0.25, INK)
    p.circle(24.7, 9.3, 0.25, INK)
    p.ellipse(14.5, 4.2, 1.6, 1.0, "#f7a8b8")
    p.polygon([(20.6, 14.3), (20.1, 16.4), (21.6, 14.9)], "#f2e3c6", to=p.over)
    p.polygon([(23.6, 15.2), (24.4, 17.2), (24.6, 15.2)], "#f2e3c6", to=p.over)
    p.eye(22, 12.3, 0.6)


def mushroom(p):
    cap = "#ee4538"
    p.polygon([(-3, 9.3), (3.5, 8.6), (12.5, 9.5), (19, 10), (19, 28), (-3, 28)], cap, opacity=1)
    for x, y, r in ((7.5, 21.5, 1.8), (3, 16, 1.3), (12.3, 17, 1.4), (7.5, 13, 1.1), (1.5, 11.2, 0.8)):
        p.circle(x, y, r, "#fff8e8")
    p.eye(5.5, 5, 0.6)
    p.eye(9, 5, 0.6)
    p.curve([(6, 3), (7.2, 2.3), (8.6, 3)], INK, 0.22)


def obezyana(p):
    face = "#f3c98b"
    p.ellipse(8.5, 19.5, 4.2, 3.6, face)
    p.ellipse(7.5, 9, 3.5, 5.5, face)
    p.eye(7, 20.4, 0.7)
    p.eye(10.2, 20.4, 0.7)
    p.curve([(7.2, 17.8), (8.6, 17), (10, 17.8)], INK, 0.22)
    p.curve([(12.5, 12), (14.5, 10), (14, 6)], shade("#9a6436", 0.2), 0.5)


def parrot(p):
    p.ellipse(7, 10, 4.5, 6.5, "#ffd23f", angle=-10)
    p.polygon([(13.2, 20.8), (16.6, 21), (14.2, 18.2)], "#ffad2a", to=p.over)
    p.curve([(4, 15), (7, 12), (6, 6), (3, 2)], "#2f5cc8", 1.1, opacity=0.9)
    p.curve([(3, 20), (6, 17.5), (9.5, 16.5)], "#2f5cc8", 0.6, opacity=0.8)
    p.eye(10.5, 21.5, 0.75)


def pear(p):
    p.line([(8, 24.6), (8.3, 25.8), (9, 26.4)], STEM, 0.55, to=p.under, outline=True)
    p.ellipse(10.8, 26.1, 1.5, 0.6, LEAF, angle=15, to=p.under)
    p.ellipse(4.5, 17, 0.9, 2.6, "#ffffff", angle=-15, opacity=0.45)
    p.ellipse(9, 6, 3.5, 2.5, shade("#ffd23f", 0.06), opacity=0.7)


def slonik(p):
    p.ellipse(18.5, 9.5, 3, 3.8, shade("#8fa3c8", 0.1), angle=-8)
    p.curve([(18.5, 12.3), (16.5, 9.5), (18.5, 6.6)], shade("#8fa3c8", 0.25), 0.3)
    p.eye(22.2, 10.6, 0.65)
    p.curve([(23.6, 5.5), (22.6, 3.4), (22.4, 1.4)], shade("#8fa3c8", 0.2), 0.25)
    p.curve([(13, 3.5), (12.5, 2.2)], shade("#8fa3c8", 0.2), 0.25)


def snail(p):
    shell = "#ffad2a"
    p.circle(9, 8.6, 6.6, shell)
    spiral = []
    for i in range(60):
        a = i / 59.0 * 4.2 * math.pi
        r = 6 * (1 - i / 59.0) + 0.3
        spiral.append((9 + r * math.cos(a), 8.6 + r * math.sin(a)))
    p.curve(spiral, shade(shell, 0.25), 0.35)
    p.eye(23.6, 13.2, 0.65)
    p.line([(23.2, 15.4), (22.6, 17.2)], INK, 0.25, to=p.under)
    p.line([(24.4, 15.6), (25.3, 17.2)], INK, 0.25, to=p.under)
    p.circle(22.6, 17.2, 0.45, INK, to=p.under)
    p.circle(25.3, 17.2, 0.45, INK, to=p.under)
    p.curve([(22.5, 10.5), (23.8, 9.8), (25, 10.6)], INK, 0.22)


# In the table's order: body colour and the details.
STYLES = [
    ("#5aa9e6", delphin),
    ("#8ad7e8", dragonfly),
    ("#a87445", hedgehog),
    ("#fff8ec", korowa),
    ("#fff0d2", mushroom),
    ("#a8683a", obezyana),
    ("#4d96ff", parrot),
    ("#d9e24a", pear),
    ("#a3b5d6", slonik),
    ("#e8c48a", snail),
]


def draw(file, points, colour, details):
    grid = Grid(landscape(points))
    svg = Svg(grid.width, grid.height)
    p = Picture(grid)
    details(p)
    body = '<path d="%s"/>' % outline_path(grid, points)
    clip = svg.new_id()
    svg.define('<clipPath id="%s">%s</clipPath>' % (clip, body))
    svg.add("".join(p.under))
    svg.add('<g fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round">%s</g>'
            % (INK, INK, 2 * LINE, body))
    svg.add('<g fill="%s">%s</g>' % (shade(colour, 0.08), body))
    svg.add('<g clip-path="url(#%s)">' % clip)
    svg.add('<g fill="%s" transform="translate(-6,-6)">%s</g>' % (colour, body))
    svg.add("".join(p.items))
    svg.add("</g>")
    svg.add("".join(p.over))
    svg.write(os.path.join("games", "connectDots", file[:-4] + ".svg"))


def main():
    for (file, points), (colour, details) in zip(read_table(), STYLES):
        draw(file, points, colour, details)


if __name__ == "__main__":
    main()
