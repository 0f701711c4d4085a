#!/usr/bin/python3
"""The scenes of the numbers section: one small world a slide, drawn in the sky, hills
and meadow of the rest of the game. A scene covers the right 70 % of the screen at full
height; its left 896 columns show on every screen and the rest only on wide ones, so
nothing in it matters to the right of that line. The things to count are separate
pictures laid over it, so a scene keeps calm where they go: low ground and quiet sky."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, GRASS, GRASS_DARK, INK, LINE, LINE_SMALL, ORANGE, PINK,  # noqa: E402
                       PURPLE, SKY_LOW, SUN, TEAL, WHITE, WOOD, WOOD_DARK, circle, cloud, f, mix,
                       path, rrect, shade, soft_star, write_svg)
from shell_world import fence, flower, grass_tuft, sky_defs, smooth, tree  # noqa: E402
from learn_numbers_layout import SCENE  # noqa: E402

W, H = SCENE
THIN = 4


def ground(points, fill, stroke=INK, sw=THIN):
    d = smooth(points) + " L%s %s L%s %s Z" % (f(W + 40), f(H + 40), f(-40), f(H + 40))
    return path(d, fill, stroke, sw)


def line(y, amp, step=210, phase=0):
    return [(x, y + amp * math.sin((x + phase) / step * math.pi)) for x in range(-40, W + 81, 70)]


def gradient(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def sky():
    return '<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)


def meadow(y, flowers=(), tufts=()):
    out = [ground(line(y - 70, 16, 260), "url(#hill1)", shade(GRASS_DARK, 0.9), 3),
           ground(line(y, 12, 330, 90), "url(#meadow)")]
    out += [flower(x, yy, c, r) for x, yy, c, r in flowers]
    out += [grass_tuft(x, yy) for x, yy in tufts]
    return out


def scene_sun():
    out = [sky()]
    out += [cloud(120, 110, 200, 0.95, outline=True), cloud(980, 90, 230, 0.95, outline=True)]
    out += [tree(70, 690, 120), tree(1150, 680, 110)]
    out += meadow(650, [(180, 720, PINK, 10), (420, 745, SUN, 9), (640, 712, PURPLE, 10),
                        (860, 740, ORANGE, 9), (1060, 720, PINK, 10)],
                  [(300, 700), (760, 730), (980, 700)])
    return out


def leaf(cx, cy, length, width, angle, colour):
    d = "M0,0 C%s,%s %s,%s %s,0 C%s,%s %s,%s 0,0 Z" % tuple(f(v) for v in (
        length * 0.3, -width, length * 0.7, -width, length, length * 0.7, width, length * 0.3, width))
    vein = '<path d="M%s,0 L%s,0" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.5"/>' % (
        f(length * 0.08), f(length * 0.9), shade(colour, 0.7))
    return '<g transform="translate(%s %s) rotate(%s)">%s%s</g>' % (
        f(cx), f(cy), f(angle), path(d, colour, INK, THIN), vein)


def scene_garden():
    out = ['<rect width="%d" height="%d" fill="url(#garden)"/>' % (W, H)]
    # Big leaves of a garden seen close up, around the edges and behind.
    for cx, cy, ln, wd, a, c in ((-40, 60, 420, 110, 18, "#8fd46a"), (900, -30, 460, 120, 150, "#7cc85a"),
                                 (1280, 300, 380, 100, 190, "#8fd46a"), (-60, 430, 360, 95, -12, "#6cbf4c"),
                                 (520, 820, 420, 110, -70, "#7cc85a"), (1100, 800, 400, 110, -120, "#6cbf4c")):
        out.append(leaf(cx, cy, ln, wd, a, c))
    for x, y, c in ((70, 300, PINK), (820, 420, SUN), (1180, 120, PURPLE), (260, 690, ORANGE)):
        out.append(flower(x, y, c, 16))
    for x, y in ((400, 120), (620, 380), (300, 520), (980, 640)):
        out.append(circle(x, y, 6, WHITE, None, ' opacity="0.5"'))
    return out


def scene_balloons():
    out = [sky()]
    for cx, cy, w, o in ((160, 120, 210, 0.95), (560, 60, 170, 0.8), (1000, 150, 240, 0.95),
                         (330, 420, 170, 0.75), (1150, 460, 150, 0.7), (700, 300, 130, 0.6)):
        out.append(cloud(cx, cy, w, o, outline=True))
    out.append(ground(line(705, 14, 240), "url(#hill1)", shade(GRASS_DARK, 0.9), 3))
    out.append(ground(line(745, 8, 300, 50), "url(#meadow)"))
    out += [tree(120, 742, 60), tree(560, 748, 50, pine=True), tree(980, 744, 60)]
    return out


def scene_meadow_flowers():
    out = [sky(), cloud(140, 100, 190, 0.9, outline=True), cloud(900, 70, 210, 0.9, outline=True)]
    out += meadow(430)
    big = ((60, 560, CORAL), (260, 700, SUN), (470, 610, PURPLE), (660, 720, PINK), (820, 560, ORANGE),
           (1010, 690, BLUE), (1190, 590, CORAL), (380, 480, SUN), (920, 470, PINK))
    for x, y, c in big:
        out.append('<path d="M%s %s v%s" stroke="%s" stroke-width="5"/>' % (f(x), f(y), f(H - y + 20), GRASS_DARK))
        out.append(flower(x, y, c, 22))
    out += [grass_tuft(x, y, 1.4) for x, y in ((150, 650), (560, 540), (740, 650), (1100, 520))]
    return out


def scene_orchard():
    out = [sky()]
    out.append(ground(line(560, 10, 300), "url(#meadow)"))
    # A row of tree crowns across the top, their trunks standing on the grass.
    for x in (80, 380, 680, 980, 1280):
        out.append(rrect(x - 26, 330, 52, 300, 18, WOOD_DARK, INK, LINE))
    crowns = ""
    for x, y, r in ((-40, 170, 200), (200, 120, 190), (420, 200, 180), (640, 110, 200), (860, 190, 190),
                    (1080, 120, 200), (1300, 190, 190), (320, 20, 170), (760, 10, 170), (1180, -10, 170)):
        crowns += '<circle cx="%s" cy="%s" r="%s"/>' % (f(x), f(y), f(r))
    out.append('<g fill="%s" stroke="%s" stroke-width="%d">%s</g>' % (GRASS, INK, LINE * 2, crowns))
    out.append('<g fill="%s">%s</g>' % (GRASS, crowns))
    for x, y in ((90, 60), (520, 90), (980, 60), (300, 260), (760, 250), (1160, 250)):
        out.append('<ellipse cx="%s" cy="%s" rx="40" ry="20" fill="%s" opacity="0.35" transform="rotate(-25 %s %s)"/>'
                   % (f(x), f(y), WHITE, f(x), f(y)))
    out.append(fence(-20, W + 20, 700, 60))
    out += [grass_tuft(x, y) for x, y in ((140, 740), (470, 720), (820, 750), (1120, 730))]
    return out


def snowman(x, ground_y):
    out = [circle(x, ground_y - 60, 62, WHITE, INK, LINE), circle(x, ground_y - 160, 46, WHITE, INK, LINE)]
    out.append(circle(x - 15, ground_y - 172, 5, INK, None))
    out.append(circle(x + 15, ground_y - 172, 5, INK, None))
    out.append(path("M%s %s l34 8 l-34 6 Z" % (f(x), f(ground_y - 158)), ORANGE, INK, 3))
    out.append(rrect(x - 34, ground_y - 230, 68, 18, 6, CORAL, INK, LINE_SMALL))
    out.append(rrect(x - 22, ground_y - 272, 44, 46, 8, CORAL, INK, LINE_SMALL))
    for y in (-90, -60, -30):
        out.append(circle(x, ground_y + y, 5, INK, None))
    return "".join(out)


def scene_winter():
    out = ['<rect width="%d" height="%d" fill="url(#winter)"/>' % (W, H)]
    out.append(ground(line(640, 18, 280), "#eef6ff", INK, THIN))
    out.append(ground(line(700, 10, 340, 120), WHITE, INK, THIN))
    out += [tree(1060, 690, 110, "#3f8f5a", pine=True), tree(1190, 700, 80, "#3f8f5a", pine=True)]
    out.append(snowman(66, 730))
    for i in range(46):
        x = (i * 263) % W
        y = (i * 151) % 620 + 20
        out.append(circle(x, y, 3 + i % 3, WHITE, None, ' opacity="0.85"'))
    return out


def scene_night():
    out = ['<rect width="%d" height="%d" fill="url(#night)"/>' % (W, H)]
    # The moon keeps to the scene's left edge, where no star is ever put.
    out.append(circle(78, 118, 96, "#fff6c8", None, ' opacity="0.15"'))
    out.append(path("M86 56 A62 62 0 1 0 140 150 A50 50 0 1 1 86 56 Z", "#fff2a8", INK, LINE))
    for i in range(34):
        x = (i * 331 + 40) % W
        y = (i * 197) % 640 + 20
        out.append(circle(x, y, 2 + i % 2, "#ffffff", None, ' opacity="0.7"'))
    out.append(ground(line(722, 10, 260), "#2d4a7a", INK, THIN))
    out.append(ground(line(752, 6, 330, 60), "#213a63", INK, THIN))
    for x in (300, 700, 1100):
        out.append(rrect(x, 700, 40, 34, 6, "#3b3357", INK, 3))
        out.append(rrect(x + 12, 712, 14, 12, 3, "#ffd23f", None, 0))
    return out


def bunting(y0):
    out = ['<path d="M-20 %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="4"/>' % (
        f(y0), f(W / 2), f(y0 + 70), f(W + 20), f(y0), INK)]
    colours = (CORAL, SUN, BLUE, PINK, TEAL, ORANGE, PURPLE)
    for i in range(16):
        t = (i + 0.5) / 16
        x = -20 + t * (W + 40)
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 70) + t * t * y0
        out.append(path("M%s %s l34 0 l-17 40 Z" % (f(x - 17), f(y)), colours[i % 7], INK, 3))
    return "".join(out)


def gift(x, ground_y, w, colour):
    out = [rrect(x, ground_y - w, w, w, 8, colour, INK, LINE_SMALL)]
    out.append(rrect(x + w * 0.42, ground_y - w, w * 0.16, w, 2, SUN, INK, 3))
    out.append(rrect(x - 6, ground_y - w - 18, w + 12, 22, 6, shade(colour, 1.1), INK, LINE_SMALL))
    out.append(path("M%s %s q-26 -30 -6 -34 q10 0 6 34 q26 -30 6 -34 q-10 0 -6 34" % (
        f(x + w / 2), f(ground_y - w - 18)), SUN, INK, 3))
    return "".join(out)


def scene_party():
    out = [sky(), cloud(200, 190, 190, 0.85, outline=True), cloud(920, 230, 220, 0.85, outline=True)]
    out.append(bunting(30))
    out += meadow(710, [(300, 740, PINK, 9), (760, 750, SUN, 9), (1100, 735, PURPLE, 9)], [(520, 740), (940, 745)])
    out.append(gift(240, 740, 80, PURPLE))
    return out


def seaweed(x, bottom, height, colour):
    pts = []
    for i in range(9):
        t = i / 8
        pts.append((x + 18 * math.sin(t * 3 * math.pi), bottom - t * height))
    d = smooth(pts)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % (d, INK, d, colour))


def scene_sea():
    out = ['<rect width="%d" height="%d" fill="url(#sea)"/>' % (W, H)]
    for x0 in range(-60, W + 60, 180):
        out.append('<path d="M%s 60 q45 -24 90 0" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.35"/>' % f(x0))
    for i in range(4):
        out.append('<path d="M%s 0 L%s %s L%s %s L%s 0 Z" fill="#ffffff" opacity="0.06"/>' % (
            f(150 + i * 300), f(60 + i * 300), f(H), f(200 + i * 300), f(H), f(240 + i * 300)))
    out.append(ground(line(715, 12, 230), "#f2d59a", INK, THIN))
    # Seaweed grows where the fish never swim: between the two lowest, and at the far right.
    out += [seaweed(405, 745, 130, "#3fae6a"), seaweed(440, 748, 90, "#5fc24a"), seaweed(1220, 740, 260, "#3fae6a")]
    for x, y, r in ((300, 735, 14), (640, 748, 10), (980, 738, 16)):
        out.append(circle(x, y, r, "#e0b870", INK, 3))
    for i in range(16):
        x = (i * 211 + 60) % W
        y = (i * 173) % 600 + 80
        out.append(circle(x, y, 5 + i % 4, "none", WHITE, 2.5, ' opacity="0.6"'))
    return out


def scene_flower_bed():
    out = ['<rect width="%d" height="%d" fill="url(#lawn)"/>' % (W, H)]
    # A lawn seen from above: soft stripes of mown grass, a few pebbles and clover.
    for i in range(9):
        out.append('<rect x="%d" y="-20" width="80" height="%d" fill="#ffffff" opacity="0.06" '
                   'transform="rotate(12 %d 400)"/>' % (i * 160 - 100, H + 200, i * 160))
    for x, y in ((80, 120), (260, 420), (540, 70), (900, 250), (1140, 560), (700, 600), (360, 700), (1000, 720)):
        out.append(grass_tuft(x, y, 1.2))
    for x, y, r in ((160, 620, 12), (620, 330, 9), (1080, 110, 11), (840, 470, 8)):
        out.append(circle(x, y, r, "#d8d0c0", INK, 3))
    return out


def basket(cx, ground_y):
    w, h = 280, 150
    out = ['<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round"/>'
           % (f(cx - w * 0.4), f(ground_y - h), f(w * 0.4), f(h * 0.9), f(cx + w * 0.4), f(ground_y - h), INK)]
    out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
               % (f(cx - w * 0.4), f(ground_y - h), f(w * 0.4), f(h * 0.9), f(cx + w * 0.4), f(ground_y - h), WOOD))
    body = "M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
        cx - w / 2, ground_y - h, cx + w / 2, ground_y - h, cx + w * 0.44, ground_y, cx + w * 0.36, ground_y,
        cx - w * 0.36, ground_y, cx - w * 0.44, ground_y, cx - w / 2, ground_y - h))
    out.append(path(body, WOOD, INK, LINE))
    for i in range(1, 4):
        y = ground_y - h + i * h / 4
        out.append('<path d="M%s %s H%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            f(cx - w / 2 + 14 + i * 3), f(y), f(cx + w / 2 - 14 - i * 3), WOOD_DARK))
    out.append(rrect(cx - w / 2 - 10, ground_y - h - 14, w + 20, 26, 12, shade(WOOD, 1.08), INK, LINE))
    return "".join(out)


def scene_empty():
    out = [sky(), cloud(200, 120, 200, 0.9, outline=True), cloud(900, 90, 230, 0.9, outline=True)]
    out += meadow(560, [(120, 690, PINK, 10), (780, 720, SUN, 9), (1100, 690, PURPLE, 10)], [(300, 700), (980, 720)])
    out.append(basket(450, 640))
    return out


SCENES = {1: scene_sun, 2: scene_garden, 3: scene_balloons, 4: scene_meadow_flowers, 5: scene_orchard,
          6: scene_winter, 7: scene_night, 8: scene_party, 9: scene_sea, 10: scene_flower_bed, 0: scene_empty}


def main():
    defs = sky_defs() + "".join((
        gradient("garden", "#d8f3b8", "#a8de84"), gradient("winter", "#b8dcff", "#e8f4ff"),
        gradient("night", "#1b2a5c", "#3b5aa0"), gradient("sea", "#5fc6ff", "#1f6fc0"),
        gradient("lawn", "#8fd46a", "#6cbf4c")))
    for number, draw in SCENES.items():
        write_svg("learn_numbers/%02d_background.svg" % number, W, H, "".join(draw()), defs)


if __name__ == "__main__":
    main()
