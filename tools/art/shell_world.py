#!/usr/bin/python3
"""The full-screen world behind the shell: splash, home screen and play screen.

All three are 1820 x 768 (the widest screen) and share one sky, one sun, the same hills
and meadow; what matters stays in the middle 1024 columns. Each variant adds its own
things and keeps calm where the screen puts its buttons or its logo.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, GRASS, GRASS_DARK, INK, LINE, LINE_SMALL, ORANGE,  # noqa: E402
                       PAPER, PINK, PURPLE, SKY_LOW, SKY_TOP, SUN, TEAL, WHITE, WOOD, WOOD_DARK,
                       block, circle, cloud, f, ink_text, mix, path, rrect, shade, soft_star,
                       write_svg)

W, H = 1820, 768
OUT_LINE = 4  # hills and far things get the thin outline
# The columns a 4:3 screen shows of the picture, which covers it at full height.
SAFE_LEFT, SAFE_RIGHT = (W - 1024) / 2, (W + 1024) / 2


def smooth(points):
    """A smooth curve through points (Catmull-Rom turned into cubic Beziers)."""
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for i in range(len(points) - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < len(points) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]),
                                     f(p2[1]))
    return d


def band(points, fill, stroke=INK, sw=OUT_LINE):
    d = smooth(points) + " L%s %s L%s %s Z" % (f(W + 40), f(H + 40), f(-40), f(H + 40))
    return path(d, fill, stroke, sw)


def sky_defs(calm=False):
    top = SKY_TOP
    return ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.62" stop-color="%s"/>'
            '</linearGradient>'
            '<radialGradient id="sunglow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fff6c8" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="hill1" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>'
            '<linearGradient id="hill2" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>'
            '<linearGradient id="meadow" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (
                top, SKY_LOW,
                mix(GRASS, SKY_LOW, 0.45), mix(GRASS, SKY_LOW, 0.3),
                shade(GRASS, 1.12), GRASS,
                GRASS, GRASS_DARK))


def sun(cx, cy, r, face=True):
    out = [circle(cx, cy, r * 2.2, "url(#sunglow)", None)]
    rays = []
    for i in range(12):
        a = math.radians(i * 30 + 8)
        r1, r2 = r * 1.22, r * (1.62 if i % 2 == 0 else 1.45)
        w = math.radians(7)
        pts = [(cx + r1 * math.cos(a - w), cy + r1 * math.sin(a - w)),
               (cx + r2 * math.cos(a), cy + r2 * math.sin(a)),
               (cx + r1 * math.cos(a + w), cy + r1 * math.sin(a + w))]
        rays.append("M%s %s L%s %s L%s %s Z" % tuple(f(v) for p in pts for v in p))
    out.append(path(" ".join(rays), shade(SUN, 1.05), INK, OUT_LINE))
    out.append(circle(cx, cy, r, SUN, INK, LINE))
    hx, hy = cx - r * 0.45, cy - r * 0.4
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.5" '
               'transform="rotate(-40 %s %s)"/>' % (f(hx), f(hy), f(r * 0.12), f(r * 0.24), WHITE,
                                                    f(hx), f(hy)))
    if face:
        out.append(circle(cx - r * 0.3, cy - r * 0.05, r * 0.09, INK, None))
        out.append(circle(cx + r * 0.3, cy - r * 0.05, r * 0.09, INK, None))
        out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="5" '
                   'stroke-linecap="round"/>' % (
                       f(cx - r * 0.32), f(cy + r * 0.25), f(cx), f(cy + r * 0.55),
                       f(cx + r * 0.32), f(cy + r * 0.25), INK))
        for sx in (-1, 1):
            out.append(circle(cx + sx * r * 0.55, cy + r * 0.22, r * 0.12, ORANGE, None,
                              ' opacity="0.55"'))
    return "".join(out)


def tree(x, ground, size, crown=GRASS, pine=False):
    out = []
    tw = size * 0.16
    out.append(rrect(x - tw / 2, ground - size * 0.75, tw, size * 0.78, tw * 0.4, WOOD_DARK, INK,
                     OUT_LINE))
    if pine:
        pts = [(x, ground - size * 1.55), (x + size * 0.42, ground - size * 0.45),
               (x - size * 0.42, ground - size * 0.45)]
        out.append(path("M%s %s L%s %s L%s %s Z" % tuple(f(v) for p in pts for v in p),
                        GRASS_DARK, INK, OUT_LINE))
    else:
        blobs = [(x - size * 0.26, ground - size * 0.86, size * 0.3),
                 (x + size * 0.25, ground - size * 0.9, size * 0.32),
                 (x, ground - size * 1.12, size * 0.38)]
        d = ""
        for bx, by, br in blobs:
            d += ("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 " % (
                f(bx - br), f(by), f(br), f(br), f(2 * br), f(br), f(br), f(-2 * br)))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
            d, crown, INK, f(OUT_LINE * 2)))
        out.append('<path d="%s" fill="%s"/>' % (d, crown))
        hx, hy = x - size * 0.16, ground - size * 1.24
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.35" '
                   'transform="rotate(-35 %s %s)"/>' % (f(hx), f(hy), f(size * 0.07),
                                                        f(size * 0.13), WHITE, f(hx), f(hy)))
        # Fruit dots.
        for fx, fy in ((-0.3, -0.8), (0.22, -0.98), (0.05, -1.25)):
            out.append(circle(x + fx * size, ground + fy * size, size * 0.05, CORAL, INK, 2.5))
    return "".join(out)


def flower(x, y, colour, r=9):
    out = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, colour, INK, 2.5))
    out.append(circle(x, y, r * 0.5, SUN, INK, 2.5))
    return ('<path d="M%s %s v%s" stroke="%s" stroke-width="3"/>' % (
        f(x), f(y), f(r * 2.4), GRASS_DARK)) + "".join(out)


def grass_tuft(x, y, s=1.0):
    d = "M%s %s q%s %s %s %s M%s %s q%s %s %s %s M%s %s q%s %s %s %s" % tuple(f(v) for v in (
        x - 8 * s, y, -2 * s, -12 * s, -8 * s, -20 * s,
        x, y, 0, -14 * s, 2 * s, -26 * s,
        x + 8 * s, y, 2 * s, -12 * s, 9 * s, -19 * s))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % (d, GRASS_DARK))


def balloon(cx, cy, r, colour, digit):
    out = ['<path d="M%s %s q%s %s %s %s t%s %s" fill="none" stroke="%s" stroke-width="3"/>' % (
        f(cx), f(cy + r * 1.15), f(-r * 0.3), f(r * 0.6), 0, f(r * 1.2), 0, f(r * 1.2), INK)]
    body = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
        cx, cy + r * 1.12,
        cx - r * 1.25, cy + r * 0.6, cx - r * 1.05, cy - r * 1.1, cx, cy - r * 1.1,
        cx + r * 1.05, cy - r * 1.1, cx + r * 1.25, cy + r * 0.6, cx, cy + r * 1.12)))
    out.append(path(body, colour, INK, LINE_SMALL))
    out.append(path("M%s %s l%s %s l%s 0 Z" % (f(cx), f(cy + r * 1.1), f(-r * 0.16),
                                              f(r * 0.2), f(r * 0.32)),
                    shade(colour, 0.85), INK, 3))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.5" '
               'transform="rotate(-25 %s %s)"/>' % (
                   f(cx - r * 0.45), f(cy - r * 0.45), f(r * 0.17), f(r * 0.3), WHITE,
                   f(cx - r * 0.45), f(cy - r * 0.45)))
    out.append(circle(cx, cy, r * 0.55, PAPER, None, ' opacity="0.92"'))
    out.append(ink_text(str(digit), r * 1.05, cx, cy + r * 0.37))
    return "".join(out)


def signpost(x, ground, s=1.0):
    """A wooden post with two arrow boards carrying counting dots."""
    out = [rrect(x - 10 * s, ground - 210 * s, 20 * s, 214 * s, 6 * s, WOOD_DARK, INK, LINE)]

    def board(y, right, colour_dots):
        w, h = 150 * s, 52 * s
        if right:
            d = "M%s %s H%s L%s %s L%s %s H%s Z" % tuple(f(v) for v in (
                x - 30 * s, y, x + w - 30 * s, x + w, y + h / 2, x + w - 30 * s, y + h,
                x - 30 * s))
        else:
            d = "M%s %s H%s V%s H%s L%s %s Z" % tuple(f(v) for v in (
                x + 30 * s, y, x - w + 30 * s, y + h, x + 30 * s, x + 30 * s, y))
            d = "M%s %s H%s L%s %s L%s %s H%s Z" % tuple(f(v) for v in (
                x + 30 * s, y, x - w + 30 * s, x - w, y + h / 2, x - w + 30 * s, y + h,
                x + 30 * s))
        o = [path(d, WOOD, INK, LINE)]
        o.append('<path d="M%s %s H%s" stroke="%s" stroke-width="4" stroke-linecap="round" '
                 'opacity="0.5"/>' % (f(x - 20 * s if right else x - w + 40 * s), f(y + 10 * s),
                                      f(x + w - 50 * s if right else x + 20 * s), WHITE))
        n = len(colour_dots)
        cx0 = x + (30 if right else -30) * s
        for i, c in enumerate(colour_dots):
            cx = cx0 + (i - (n - 1) / 2) * 30 * s
            o.append(circle(cx, y + h / 2, 10 * s, c, INK, 3))
        return "".join(o)
    out.append(board(ground - 200 * s, True, [BLUE, CORAL, TEAL]))
    out.append(board(ground - 130 * s, False, [PURPLE, SUN]))
    out.append(circle(x, ground - 208 * s, 7 * s, shade(WOOD_DARK, 0.8), INK, 3))
    return "".join(out)


def fence(x0, x1, ground, h=70):
    out = []
    out.append(rrect(x0 - 10, ground - h * 0.72, x1 - x0 + 20, 14, 6, WOOD, INK, OUT_LINE))
    out.append(rrect(x0 - 10, ground - h * 0.36, x1 - x0 + 20, 14, 6, WOOD, INK, OUT_LINE))
    n = int((x1 - x0) / 46) + 1
    for i in range(n):
        x = x0 + i * (x1 - x0) / max(1, n - 1)
        d = "M%s %s V%s L%s %s L%s %s V%s Z" % tuple(f(v) for v in (
            x - 11, ground + 4, ground - h + 10, x, ground - h, x + 11, ground - h + 10,
            ground + 4))
        out.append(path(d, shade(WOOD, 1.06), INK, OUT_LINE))
    return "".join(out)


def base_world(parts, calm=False):
    """Sky, sun, clouds and three bands of land. Returns (defs, body) pieces in layers."""
    out = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)]
    out += parts.get("sky", [])
    # Far hills.
    far = [(-40, 430), (150, 380), (360, 415), (560, 372), (800, 410), (1040, 365),
           (1280, 405), (1500, 370), (1700, 400), (1860, 380)]
    out.append(band(far, "url(#hill1)", shade(GRASS_DARK, 0.9), 3))
    out += parts.get("far", [])
    mid = [(-40, 520), (220, 470), (520, 505), (860, 478), (1180, 500), (1480, 462),
           (1860, 500)]
    out.append(band(mid, "url(#hill2)"))
    out += parts.get("mid", [])
    front = [(-40, 610), (300, 588), (700, 604), (1100, 590), (1500, 606), (1860, 588)]
    out.append(band(front, "url(#meadow)"))
    out += parts.get("front", [])
    return "".join(out)


def splash():
    sky = [sun(330, 120, 62)]
    for cx, cy, w, o in ((640, 90, 210, 0.95), (1230, 70, 250, 0.95), (1600, 190, 200, 0.9),
                         (150, 300, 180, 0.85), (960, 40, 150, 0.8)):
        sky.append(cloud(cx, cy, w, o, outline=True))
    # Balloons with numerals float at both sides of the logo.
    for cx, cy, r, c, n in ((230, 380, 40, CORAL, 1), (385, 300, 46, BLUE, 2),
                            (1440, 300, 46, PURPLE, 4), (1580, 390, 40, TEAL, 5),
                            (1720, 270, 36, ORANGE, 3), (90, 200, 34, PINK, 6)):
        sky.append(balloon(cx, cy, r, c, n))
    for x, y, r, c in ((520, 230, 16, SUN), (1330, 150, 14, PINK), (1500, 90, 18, SUN),
                       (110, 90, 14, ORANGE)):
        sky.append(soft_star(x, y, r, c, 3))
    far = [tree(60, 420, 90, mix(GRASS, SKY_LOW, 0.2)), tree(1760, 410, 80,
                                                             mix(GRASS, SKY_LOW, 0.2))]
    mid = [tree(250, 520, 150), tree(1600, 505, 160), tree(1470, 505, 100, pine=True)]
    front = []
    # Counting blocks stacked on the meadow, left and right, each stack as far in from
    # the edge of a 4:3 screen as the other, so no block is cut there.
    blocks = ((470, 610, 84, SUN, 1), (560, 610, 84, CORAL, 2), (515, 522, 84, TEAL, 3),
              (1192, 618, 76, BLUE, 4), (1274, 618, 76, ORANGE, 5), (1232, 538, 76, PURPLE, 6))
    for x, y, s, colour, digit in blocks:
        if x < SAFE_LEFT or x + s > SAFE_RIGHT:
            raise ValueError("splash block %d lies outside the columns a 4:3 screen shows" % digit)
        front.append(block(x, y, s, colour, digit))
    for x, y, c in ((160, 690, PINK), (330, 720, SUN), (700, 700, PURPLE), (860, 735, ORANGE),
                    (1000, 700, PINK), (1150, 728, BLUE), (1490, 700, SUN), (1650, 730, PINK),
                    (1760, 680, PURPLE), (80, 740, ORANGE)):
        front.append(flower(x, y, c))
    for x, y in ((250, 650), (620, 740), (940, 660), (1220, 745), (1560, 640), (1700, 760)):
        front.append(grass_tuft(x, y))
    return base_world({"sky": sky, "far": far, "mid": mid, "front": front})


def menu_background():
    sky = [sun(300, 110, 58)]
    # Clouds keep to the sides and the very top, away from the main buttons.
    for cx, cy, w, o in ((150, 260, 190, 0.9), (1620, 120, 230, 0.95), (1720, 300, 160, 0.85),
                         (360, 300, 150, 0.8)):
        sky.append(cloud(cx, cy, w, o, outline=True))
    for x, y, r, c in ((1500, 60, 16, SUN), (110, 120, 13, PINK), (1760, 220, 12, ORANGE)):
        sky.append(soft_star(x, y, r, c, 3))
    far = [tree(1760, 410, 80, mix(GRASS, SKY_LOW, 0.2)), tree(60, 425, 80,
                                                               mix(GRASS, SKY_LOW, 0.2))]
    mid = [tree(180, 515, 150), tree(1660, 500, 150), tree(320, 505, 100, pine=True),
           tree(1520, 490, 90, pine=True)]
    front = []
    front.append(signpost(440, 745, 0.8))
    front.append(fence(1570, 1800, 660))
    # The bottom right keeps clear for the about and language buttons.
    for x, y, c in ((90, 700, PINK), (250, 735, SUN), (620, 720, PURPLE), (860, 745, ORANGE),
                    (1560, 740, PINK), (1760, 720, SUN), (330, 660, BLUE)):
        front.append(flower(x, y, c))
    for x, y in ((150, 640), (560, 650), (720, 700), (930, 660), (1620, 700)):
        front.append(grass_tuft(x, y))
    return base_world({"sky": sky, "far": far, "mid": mid, "front": front})


def games_background():
    # The same world, quieter: no sign, no floating things, soft clouds at the edges.
    # The sun keeps to the right: the in-game menu's tab covers the top-left corner.
    sky = [sun(1300, 80, 52, face=True)]
    for cx, cy, w, o in ((120, 250, 170, 0.8), (1750, 230, 190, 0.85), (820, 60, 170, 0.6),
                         (560, 110, 150, 0.6)):
        sky.append(cloud(cx, cy, w, o, outline=False))
    far = [tree(1760, 410, 80, mix(GRASS, SKY_LOW, 0.2))]
    mid = [tree(140, 515, 130), tree(1690, 500, 140)]
    front = []
    for x, y, c in ((70, 700, PINK), (250, 740, SUN), (1580, 740, ORANGE), (1760, 700, PURPLE)):
        front.append(flower(x, y, c))
    for x, y in ((420, 680), (880, 720), (1300, 690)):
        front.append(grass_tuft(x, y))
    return base_world({"sky": sky, "far": far, "mid": mid, "front": front}, calm=True)


def main():
    defs = sky_defs()
    write_svg("splashscreen/splash_no_logo.svg", W, H, splash(), defs)
    write_svg("menu/background.svg", W, H, menu_background(), defs)
    write_svg("games/background.svg", W, H, games_background(), defs)


if __name__ == "__main__":
    main()
