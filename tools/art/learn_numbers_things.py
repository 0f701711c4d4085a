#!/usr/bin/python3
"""The things to count on the slides of the numbers section: for number n, n things of
one kind, each in a coloured and a white version. Both versions are the same drawing:
the white one keeps the outline and the ink details and fills everything with white, so
that a tap visibly colours it in. Every drawing is made in a box 100 units high and as
wide as the layout's proportion says, and rendered at the largest size it is shown."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from game_svg import INK, LEAF, STEM, Svg, circle, ellipse, lighter, path, rounded_polygon, shade, star_points  # noqa: E402,E501
import learn_numbers_layout as layout  # noqa: E402

WHITE = "#ffffff"
OUTLINE = 5.0  # px of outline at the picture's own size
CHEEK = "#ff8fa3"


class ThingSvg(Svg):
    """A picture of px_w x px_h pixels drawn in units of a box 100 high."""

    def __init__(self, px_w, px_h, units_w):
        Svg.__init__(self, px_w, px_h)
        self.units_w = units_w

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" '
                'viewBox="0 0 %g 100" preserveAspectRatio="none">' % (self.width, self.height, self.units_w))
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)


class Paint:
    """Draws one thing either coloured or white."""

    def __init__(self, svg, coloured):
        self.svg = svg
        self.coloured = coloured
        self.sw = OUTLINE * 100.0 / svg.height  # the outline in drawing units

    def body(self, shapes, colour, highlights=(), extra=(), details=(), offset=1.0):
        """A solid part: shaded in colour, or plain white with its outline."""
        if self.coloured:
            o = -3.0 * offset
            self.svg.shaded(shapes, colour, stroke=self.sw, offset=(o, o), highlights=highlights,
                            extra=list(extra))
        else:
            self.svg.shaded(shapes, WHITE, stroke=self.sw, offset=(0, 0), dark=WHITE)
        self.details(details, colour)

    def details(self, ds, colour, width=None):
        w = width or self.sw * 0.7
        stroke = shade(colour, 0.22) if self.coloured else INK
        for d in ds:
            self.svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round" '
                         'stroke-linejoin="round"%s/>' % (d, stroke, w, "" if self.coloured else ' opacity="0.55"'))

    def line(self, d, colour, width):
        """A thick line with an outline (strings, stems, antennae)."""
        self.svg.stroked_line(d, colour if self.coloured else WHITE, width, stroke=self.sw)

    def ink(self, element):
        self.svg.add(element)

    def face(self, cx, cy, r, smile=True, cheeks=True):
        """Two eyes with a shine, a smile and (coloured only) pink cheeks."""
        for sx in (-1, 1):
            ex = cx + sx * r * 0.36
            self.ink('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s"/>' % (ex, cy, r * 0.11, r * 0.15, INK))
            self.ink('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#ffffff"/>' % (ex - r * 0.03, cy - r * 0.05, r * 0.045))
        if smile:
            self.ink('<path d="M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f" fill="none" stroke="%s" stroke-width="%.2f" '
                     'stroke-linecap="round"/>' % (cx - r * 0.28, cy + r * 0.3, cx, cy + r * 0.58, cx + r * 0.28,
                                                   cy + r * 0.3, INK, self.sw * 0.8))
        if cheeks and self.coloured:
            for sx in (-1, 1):
                self.ink('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="%s" opacity="0.6"/>'
                         % (cx + sx * r * 0.6, cy + r * 0.3, r * 0.14, r * 0.09, CHEEK))


# --- The kinds --------------------------------------------------------------------

def sun(p, colour, k):
    cx, cy, r = 50, 50, 27
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        r1, r2, w = r + 4, r + (19 if i % 2 == 0 else 14), math.radians(9)
        pts = [(cx + r1 * math.cos(a - w), cy + r1 * math.sin(a - w)), (cx + r2 * math.cos(a), cy + r2 * math.sin(a)),
               (cx + r1 * math.cos(a + w), cy + r1 * math.sin(a + w))]
        rays.append(path(rounded_polygon(pts, 2.5)))
    p.body(rays, "#ffae34")
    p.body([circle(cx, cy, r)], colour, highlights=[ellipse(cx - 12, cy - 13, 5, 9, 40)])
    p.face(cx, cy + 2, r * 0.9)


def caterpillar(p, colour, k):
    # Round segments on a gentle wave and a head at the right, looking ahead.
    segs = [(27 + i * 37, 66 + (5 if i % 2 else -4), 19) for i in range(6)]
    for x, y, r in segs:
        for dx in (-7, 7):
            p.line("M%.1f,%.1f L%.1f,%.1f" % (x + dx, y + r - 4, x + dx * 1.2, y + r + 6), shade(colour, 0.2), 3.2)
    for i, (x, y, r) in enumerate(segs):
        tone = colour if i % 2 == 0 else lighter(colour, 0.25)
        p.body([circle(x, y, r)], tone, highlights=[ellipse(x - 6, y - 8, 5, 3.5, -30)])
    hx, hy, hr = 252, 54, 25
    feeler = INK if not p.coloured else shade(colour, 0.35)
    p.line("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (hx - 8, hy - 20, hx - 14, hy - 32, hx - 7, hy - 40), feeler, 2.6)
    p.line("M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" % (hx + 8, hy - 20, hx + 12, hy - 32, hx + 19, hy - 38), feeler, 2.6)
    p.body([circle(hx - 7, hy - 40, 4.5), circle(hx + 19, hy - 38, 4.5)], "#ffd23f")
    p.body([circle(hx, hy, hr)], lighter(colour, 0.1), highlights=[ellipse(hx - 10, hy - 11, 6, 4, -30)])
    p.face(hx + 2, hy, hr * 0.9)


def hot_air_balloon(p, colour, k):
    second = ["#ffd23f", "#ffffff", "#ffe14a"][k % 3]
    envelope = "M37.5,70 C22,62 4,46 4,30 C4,13 19,3 37.5,3 C56,3 71,13 71,30 C71,46 53,62 37.5,70 Z"
    stripes = []
    for dx in (-20, 0, 20):
        stripes.append('<path d="M%.1f,0 C%.1f,20 %.1f,45 37.5,72 C%.1f,45 %.1f,20 %.1f,0 Z" fill="%s"/>' % (
            37.5 + dx - 5, 37.5 + dx * 1.3 - 6, 37.5 + dx * 0.8 - 3, 37.5 + dx * 0.8 + 3, 37.5 + dx * 1.3 + 6,
            37.5 + dx + 5, second))
    seams = ["M37.5,3 C30,20 30,50 37.5,70", "M37.5,3 C45,20 45,50 37.5,70",
             "M37.5,3 C14,16 14,48 37.5,70", "M37.5,3 C61,16 61,48 37.5,70"]
    for x0, x1 in ((26, 30), (49, 45)):
        p.line("M%.1f,66 L%.1f,82" % (x0, x1), STEM, 1.6)
    p.body([path(envelope)], colour, extra=stripes, details=seams,
           highlights=[ellipse(20, 22, 5, 10, 25)])
    p.body(['<rect x="26" y="80" width="23" height="17" rx="3"/>'], "#c98a4b",
           details=["M27,86 H48", "M33,81 V96", "M42,81 V96"])


def butterfly(p, colour, k):
    cx = 60
    wings = []
    for sx in (-1, 1):
        wings.append(ellipse(cx + sx * 28, 32, 27, 23, sx * -25))
        wings.append(ellipse(cx + sx * 22, 68, 19, 17, sx * 30))
    spots = []
    for sx in (-1, 1):
        spots.append('<circle cx="%.1f" cy="30" r="9" fill="%s"/>' % (cx + sx * 32, lighter(colour, 0.55)))
        spots.append('<circle cx="%.1f" cy="70" r="6" fill="%s"/>' % (cx + sx * 24, "#ffd23f"))
    p.body(wings, colour, extra=spots, highlights=[ellipse(cx - 40, 22, 6, 3.5, -30)],
           details=["M%.1f,30 C%.1f,36 %.1f,44 %.1f,48" % (cx + sx * 46, cx + sx * 30, cx + sx * 12, cx + sx * 3) for sx in (-1, 1)])
    feeler = INK if not p.coloured else "#5a3a2a"
    p.line("M%.1f,24 Q%.1f,10 %.1f,5" % (cx - 3, cx - 8, cx - 16), feeler, 2.2)
    p.line("M%.1f,24 Q%.1f,10 %.1f,5" % (cx + 3, cx + 8, cx + 16), feeler, 2.2)
    p.body([ellipse(cx, 58, 6.5, 30)], "#6b4a3a", details=["M%.1f,%d H%.1f" % (cx - 4, y, cx + 4) for y in (60, 68, 76)])
    p.body([circle(cx, 28, 9)], "#6b4a3a")
    p.face(cx, 28, 9, smile=True, cheeks=False)


def apple(p, colour, k):
    body = ("M50,30 C40,22 14,22 12,46 C10,70 27,94 40,92 C45,91 47,88 50,88 "
            "C53,88 55,91 60,92 C73,94 90,70 88,46 C86,22 60,22 50,30 Z")
    p.line("M50,31 C50,22 51,15 55,9", STEM, 4.5)
    p.body([path("M54,22 C60,8 76,6 84,10 C78,20 64,26 54,22 Z")], LEAF, details=["M56,21 C64,16 72,13 80,11"])
    p.body([path(body)], colour, highlights=[ellipse(28, 46, 6, 11, 25), circle(36, 34, 3)])


def snowflake(p, colour, k):
    cx, cy = 50, 50
    arms = []
    for i in range(6):
        a = math.radians(-90 + i * 60)
        ux, uy = math.cos(a), math.sin(a)
        arms.append("M%.1f,%.1f L%.1f,%.1f" % (cx, cy, cx + ux * 40, cy + uy * 40))
        for dist, ln in ((18, 12), (30, 9)):
            bx, by = cx + ux * dist, cy + uy * dist
            for turn in (-1, 1):
                b = a + turn * math.radians(50)
                arms.append("M%.1f,%.1f L%.1f,%.1f" % (bx, by, bx + math.cos(b) * ln, by + math.sin(b) * ln))
    p.line(" ".join(arms), colour, 6.5)
    hexagon = [(cx + 11 * math.cos(math.radians(i * 60)), cy + 11 * math.sin(math.radians(i * 60))) for i in range(6)]
    p.body([path(rounded_polygon(hexagon, 3))], lighter(colour, 0.2), highlights=[circle(cx - 3, cy - 3, 2.5)])
    for i in range(6):
        a = math.radians(-90 + i * 60)
        p.body([circle(cx + math.cos(a) * 42, cy + math.sin(a) * 42, 3.6)], colour)


def star(p, colour, k):
    pts = star_points(50, 54, 46, 21)
    p.body([path(rounded_polygon(pts, 6))], colour, highlights=[ellipse(36, 40, 6, 3.5, -35)])
    p.face(50, 56, 15, cheeks=True)


def balloon(p, colour, k):
    # A party balloon on a curly string; the picture is a third as wide as it is high.
    w = 33.0
    cx = w / 2
    p.line("M%.1f,48 C%.1f,58 %.1f,64 %.1f,72 C%.1f,80 %.1f,88 %.1f,96" % (cx, cx - 5, cx + 5, cx, cx - 5, cx + 4, cx),
           "#fff8e8", 1.4)
    body = "M%.1f,46 C%.1f,40 %.1f,26 %.1f,18 C%.1f,6 %.1f,4 %.1f,4 C%.1f,4 %.1f,6 %.1f,18 C%.1f,26 %.1f,40 %.1f,46 Z" % (
        cx, cx - 10, cx - 14, cx - 14, cx - 14, cx - 6, cx, cx + 6, cx + 14, cx + 14, cx + 14, cx + 10, cx)
    p.body([path(body)], colour, highlights=[ellipse(cx - 6, 16, 2.6, 6, 20)])
    p.body([path("M%.1f,45 L%.1f,50 L%.1f,50 Z" % (cx, cx - 3.5, cx + 3.5))], shade(colour, 0.1))


def fish(p, colour, k):
    body = "M22,50 C36,20 92,18 112,48 C92,80 36,80 22,50 Z"
    tail = "M30,50 L6,28 Q3,26 4,32 L10,50 L4,68 Q3,74 6,72 Z"
    fin_top = "M58,26 C66,10 82,12 88,26 Z"
    fin_low = "M64,72 C70,84 80,84 84,72 Z"
    stripes = ['<path d="M%d,20 C%d,40 %d,60 %d,80" stroke="%s" stroke-width="7" fill="none"/>' % (x, x - 6, x - 6, x, lighter(colour, 0.45))
               for x in (56, 76)]
    p.body([path(tail)], shade(colour, 0.08), details=["M10,40 L24,48", "M10,60 L24,52"])
    p.body([path(fin_top), path(fin_low)], shade(colour, 0.05))
    p.body([path(body)], colour, extra=stripes, details=["M44,36 C38,44 38,56 44,64"],
           highlights=[ellipse(70, 32, 9, 3.5, -10)])
    p.ink('<circle cx="95" cy="44" r="6" fill="#ffffff" stroke="%s" stroke-width="%.2f"/>' % (INK, p.sw * 0.6))
    p.ink('<circle cx="96.5" cy="44.5" r="3.4" fill="%s"/>' % INK)
    p.ink('<path d="M100,58 Q104,60 107,57" fill="none" stroke="%s" stroke-width="%.2f" stroke-linecap="round"/>' % (INK, p.sw * 0.7))


def flower(p, colour, k):
    # Seen from above, among two leaves.
    cx, cy = 55, 50
    p.body([path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
        cx, cy, cx + 20, cy + 20, cx + 44, cy + 28, cx + 52, cy + 44, cx + 34, cy + 48, cx + 12, cy + 36, cx, cy)),
            path("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z" % (
                cx, cy, cx - 22, cy + 16, cx - 44, cy + 20, cx - 52, cy + 38, cx - 34, cy + 44, cx - 12, cy + 32, cx, cy))],
           LEAF, details=["M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx + 8, cy + 10, cx + 22, cy + 24, cx + 36, cy + 34, cx + 46, cy + 42)])
    petals = [ellipse(cx + 26 * math.cos(math.radians(-90 + i * 60)), cy + 26 * math.sin(math.radians(-90 + i * 60)), 15, 19,
                      i * 60) for i in range(6)]
    p.body(petals, colour, highlights=[ellipse(cx - 14, cy - 28, 4, 6, -30)])
    middle = "#c4642a" if colour in ("#ffd23f", "#ffe14a", "#ffad2a") else "#ffd23f"
    p.body([circle(cx, cy, 13)], middle, extra=['<circle cx="%.1f" cy="%.1f" r="1.8" fill="%s"/>' % (cx + dx, cy + dy, shade(middle, 0.2))
                                               for dx, dy in ((-4, 2), (3, -3), (4, 5), (-1, 7), (6, 1), (-5, -4))],
           highlights=[circle(cx - 4, cy - 4, 3)])


CORAL, BLUE, PURPLE, TEAL, PINK, ORANGE, SUN, GREEN, RED, LIME = (
    "#ff6b6b", "#4d96ff", "#a06cff", "#2ec4b6", "#ff8fc8", "#ff9f45", "#ffd23f", "#5fc24a", "#f04a3e", "#b8e23c")

# number -> (drawing, colours of things 1..n)
KINDS = {
    1: (sun, [SUN]),
    2: (caterpillar, [GREEN, ORANGE]),
    3: (hot_air_balloon, [CORAL, BLUE, PURPLE]),
    4: (butterfly, [ORANGE, BLUE, PINK, PURPLE]),
    5: (apple, [RED, "#ffe14a", GREEN, RED, "#ffad2a"]),
    6: (snowflake, [BLUE, "#7fc8ff", PURPLE, TEAL, "#2f5cc8", "#3fa7ff"]),
    7: (star, [SUN, ORANGE, "#ffe14a", "#ffad2a", SUN, ORANGE, "#ffe14a"]),
    8: (balloon, [CORAL, BLUE, SUN, PURPLE, TEAL, PINK, ORANGE, GREEN]),
    9: (fish, [ORANGE, BLUE, PINK, SUN, TEAL, PURPLE, CORAL, LIME, "#2f5cc8"]),
    10: (flower, [CORAL, SUN, PURPLE, BLUE, PINK, ORANGE, "#c77dff", TEAL, "#ff4f8b", "#ffe14a"]),
}


def main():
    layout.check()
    for number, (draw, colours) in KINDS.items():
        assert len(colours) == number
        px_w, px_h = layout.picture_size(number)
        for k, colour in enumerate(colours, 1):
            for coloured in (True, False):
                svg = ThingSvg(px_w, px_h, layout.ASPECT[number] * 100)
                draw(Paint(svg, coloured), colour, k)
                name = "learn_numbers/%02d_element_%02d%s.svg" % (number, k, "" if coloured else "_white")
                svg.write(name)


if __name__ == "__main__":
    main()
