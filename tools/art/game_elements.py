#!/usr/bin/python3
"""Counting things: eleven kinds, each drawn once as a function of its colours, so the
colour variants of a kind are the same drawing. All are 120 x 120 at medium, because the
counting blocks lay them out in equal cells taken from the first picture."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import (INK, LEAF, STEM, Svg, circle, ellipse, lighter, mix, path,  # noqa: E402
                      rounded_polygon, shade, star_points)

SIZE = 120

COLOURS = {
    "gold": "#ffad2a",
    "red": "#f04a3e",
    "yellow": "#ffe14a",
    "green": "#5fc24a",
    "blue": "#4d96ff",
    "dark_blue": "#2f5cc8",
    "purple": "#a06cff",
    "coffee": "#a8683a",
    "lime": "#b8e23c",
    "red_1": "#f04a3e",
    "red_2": "#ff8fc8",
}


def leaf_shape(x0, y0, x1, y1, width):
    """A pointed leaf from (x0, y0) to (x1, y1), as a path string."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width, dx / length * width
    c1 = (x0 + dx * 0.25 + nx, y0 + dy * 0.25 + ny)
    c2 = (x0 + dx * 0.75 + nx, y0 + dy * 0.75 + ny)
    c3 = (x0 + dx * 0.75 - nx, y0 + dy * 0.75 - ny)
    c4 = (x0 + dx * 0.25 - nx, y0 + dy * 0.25 - ny)
    return ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
            % (x0, y0, c1[0], c1[1], c2[0], c2[1], x1, y1, c3[0], c3[1], c4[0], c4[1], x0, y0))


def draw_leaf(svg, x0, y0, x1, y1, width, colour=LEAF, vein=True):
    svg.shaded([path(leaf_shape(x0, y0, x1, y1, width))], colour, offset=(-3, -3))
    if vein:
        mx, my = x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8
        svg.add('<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="2.5" '
                'stroke-linecap="round" fill="none"/>' % (x0, y0, mx, my, shade(colour, 0.2)))


def apple(svg, colour):
    body = ("M60,36 C48,26 18,26 15,54 C12,82 32,110 48,108 C54,107 56,104 60,104 "
            "C64,104 66,107 72,108 C88,110 108,82 105,54 C102,26 72,26 60,36 Z")
    svg.stroked_line("M60,38 C60,28 61,20 65,12", STEM, 5)
    draw_leaf(svg, 64, 26, 98, 12, 9)
    svg.shaded([path(body)], colour, offset=(-6, -6),
               highlights=[ellipse(35, 55, 7, 13, 25), circle(44, 40, 3.5)])


def pear(svg, colour):
    body = ("M60,24 C49,24 46,34 45,46 C44,58 24,66 22,86 C20,104 40,112 60,112 "
            "C80,112 100,104 98,86 C96,66 76,58 75,46 C74,34 71,24 60,24 Z")
    svg.stroked_line("M60,26 C60,18 61,12 64,7", STEM, 5)
    draw_leaf(svg, 63, 16, 94, 10, 8)
    svg.shaded([path(body)], colour, offset=(-6, -5),
               highlights=[ellipse(38, 84, 6, 12, 20), ellipse(52, 40, 3, 7, 15)])


def banana(svg, colour):
    body = ("M14,50 C12,44 22,42 24,48 C30,66 66,72 96,36 C98,31 106,33 105,40 "
            "C100,106 24,106 14,50 Z")
    svg.shaded([path(body)], colour, offset=(-4, -6),
               highlights=[path("M24,62 C34,84 62,92 84,76 C62,86 38,80 24,62 Z")])
    # the ridge along the belly and the dark flower end
    svg.add('<path d="M22,54 C34,84 72,92 100,46" fill="none" stroke="%s" stroke-width="2.5" '
            'stroke-linecap="round"/>' % shade(colour, 0.16))
    svg.add('<path d="M14,50 C12,44 22,42 24,48 C20,50 17,51 14,50 Z" fill="%s"/>'
            % mix(colour, INK, 0.6))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (body, INK))
    # stalk
    svg.shaded([path("M97,40 L99,18 Q99,14 103,14 L108,15 Q111,16 110,20 L105,40 Z")],
               mix(colour, STEM, 0.6), offset=(-2, -2))
    # the curve sits high in its path coordinates; centre it in the cell
    svg.body = ['<g transform="translate(0,6)">'] + svg.body + ["</g>"]


def cake(svg, colour):
    wrapper = "M28,70 L92,70 L84,108 Q83,112 79,112 L41,112 Q37,112 36,108 Z"
    frosting = ("M24,72 C14,70 14,54 27,54 C24,40 40,32 50,40 C54,28 70,28 74,40 "
                "C84,32 100,40 95,54 C106,54 106,70 96,72 Z")
    wrap_colour = lighter(colour, 0.62)
    ribs = "".join('<path d="M%g,72 L%g,112" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                   % (x, 60 + (x - 60) * 0.8, shade(wrap_colour, 0.12))
                   for x in (40, 52, 64, 76, 88) if x != 64)
    svg.shaded([path(wrapper)], wrap_colour, offset=(-4, -3), extra=[ribs])
    sprinkles = "".join('<rect x="%g" y="%g" width="7" height="3" rx="1.5" fill="%s" '
                        'transform="rotate(%g %g %g)"/>' % (x, y, c, a, x + 3.5, y + 1.5)
                        for x, y, c, a in ((34, 58, "#ffffff", 30), (50, 50, "#ffd23f", -20),
                                           (66, 56, "#ffffff", 60), (80, 48, "#4d96ff", 10),
                                           (84, 62, "#ffffff", -40), (42, 66, "#ffd23f", 0)))
    svg.shaded([path(frosting)], colour, offset=(-5, -5), extra=[sprinkles],
               highlights=[ellipse(36, 50, 6, 4, -30)])
    svg.stroked_line("M62,26 C62,18 66,12 72,8", STEM, 3.5)
    svg.shaded([circle(60, 32, 10)], "#e8323e", offset=(-3, -3),
               highlights=[circle(56, 28, 3)])


def candy(svg, colour):
    wrap = lighter(colour, 0.35)
    left = "M38,60 L13,34 Q6,31 6,40 L6,80 Q6,89 13,86 Z"
    right = "M82,60 L107,34 Q114,31 114,40 L114,80 Q114,89 107,86 Z"
    pleats = lambda xs: "".join(
        '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
        % (x0, 60 + dy, x1, 60 + dy * 0.3, shade(wrap, 0.12)) for x0, x1, dy in xs)
    svg.shaded([path(left)], wrap, offset=(-3, -3), extra=[pleats(((13, 30, -16), (13, 30, 16), (12, 28, 0)))])
    svg.shaded([path(right)], wrap, offset=(-3, -3), extra=[pleats(((107, 90, -16), (107, 90, 16), (108, 92, 0)))])
    stripes = "".join('<path d="M%g,20 L%g,100" stroke="#ffffff" stroke-width="7" '
                      'opacity="0.75"/>' % (x, x - 36) for x in (52, 74, 96))
    svg.shaded([ellipse(60, 60, 31, 29)], colour, offset=(-5, -5), extra=[stripes],
               highlights=[ellipse(46, 46, 8, 4, -35)])


def carrot_body(x, y, angle, scale=1.0):
    """A carrot with its top at the origin, pointing down, moved to (x, y), turned and scaled."""
    return ('<path transform="translate(%g,%g) rotate(%g) scale(%g)" '
            'd="M-17,0 C-17,-9 17,-9 17,0 C17,22 7,52 2,70 Q0,75 -2,70 C-7,52 -17,22 -17,0 Z"/>'
            % (x, y, angle, scale))


def carrots(svg, _colour=None):
    """One carrot: a child counts the pictures, so each picture is one thing."""
    orange = "#ff9f2e"
    x, y, a, k = 64, 40, 12, 1.02
    # leafy tops first, so the carrot body lies over them
    for (dx, ang, ln) in ((-9, -38, 22), (-3, -12, 29), (3, 12, 29), (9, 38, 22)):
        tx, ty = x + dx, y - 2
        ex = tx + math.sin(math.radians(ang + a * 0.5)) * ln
        ey = ty - math.cos(math.radians(ang + a * 0.5)) * ln
        svg.shaded([path(leaf_shape(tx, ty, ex, ey, 7))], LEAF, offset=(-2, -2))
    lines = "".join('<path transform="translate(%g,%g) rotate(%g) scale(%g)" d="M%g,%g L%g,%g" '
                    'stroke="%s" stroke-width="2.3" stroke-linecap="round"/>'
                    % (x, y, a, k, sx, yy, sx + w, yy, shade(orange, 0.14))
                    for sx, yy, w in ((-12, 16, 8), (3, 28, 8), (-8, 42, 6), (1, 54, 4)))
    svg.shaded([carrot_body(x, y, a, k)], orange, offset=(-4, -3), extra=[lines],
               highlights=['<path transform="translate(%g,%g) rotate(%g) scale(%g)" '
                           'd="M-9,2 C-9,-2 -4,-3 -4,2 C-4,18 -5,26 -7,30 C-9,22 -9,10 -9,2 Z"/>'
                           % (x, y, a, k)])


def flower(svg, colour):
    svg.stroked_line("M60,74 C60,90 58,102 60,114", "#5aa83c", 6)
    draw_leaf(svg, 60, 100, 86, 86, 7)
    draw_leaf(svg, 59, 106, 36, 96, 6)
    cx, cy = 60, 48
    petals = [circle(cx + 24 * math.cos(math.radians(-90 + i * 72)),
                     cy + 24 * math.sin(math.radians(-90 + i * 72)), 17) for i in range(5)]
    svg.shaded(petals, colour, offset=(-4, -4),
               highlights=[ellipse(44, 30, 5, 3, -40), ellipse(34, 50, 3, 5, 10)])
    centre = "#c4642a" if colour in (COLOURS["yellow"], COLOURS["gold"]) else "#ffd23f"
    svg.shaded([circle(cx, cy, 13)], centre, offset=(-3, -3),
               extra=["".join('<circle cx="%g" cy="%g" r="1.8" fill="%s"/>'
                              % (cx + dx, cy + dy, shade(centre, 0.2))
                              for dx, dy in ((-4, 2), (3, -3), (4, 5), (-1, 7), (6, 1)))],
               highlights=[circle(cx - 5, cy - 5, 3)])


def mushroom(svg, _colour=None):
    red = "#ee4538"
    stem_colour = "#fff0d2"
    stem = "M44,68 C42,88 36,104 44,112 L76,112 C84,104 78,88 76,68 Z"
    svg.shaded([path(stem)], stem_colour, offset=(-4, -2), dark="#ecd2a6",
               highlights=[path("M48,74 C47,88 45,100 48,106 L51,106 C50,96 51,84 52,74 Z")])
    cap = ("M12,64 C12,32 36,12 60,12 C84,12 108,32 108,64 C108,72 102,74 94,74 "
           "L26,74 C18,74 12,72 12,64 Z")
    spots = "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#fff8e8"/>' % s
                    for s in ((60, 26, 8, 6), (34, 44, 7, 6), (86, 44, 7, 6), (60, 54, 6, 5),
                              (20, 62, 4, 5), (100, 62, 4, 5)))
    svg.shaded([path(cap)], red, offset=(-5, -6), extra=[spots],
               highlights=[ellipse(34, 28, 9, 4, -35)])
    svg.add('<path d="M28,74 L92,74" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)


def sheet(svg, colour):
    svg.stroked_line("M34,88 C26,96 20,102 12,110", mix(colour, STEM, 0.55), 5)
    body = "M30,92 C16,62 34,20 104,14 C104,80 66,104 30,92 Z"
    veins = ['<path d="M32,90 C50,70 72,44 96,22" fill="none" stroke="%s" stroke-width="3" '
             'stroke-linecap="round"/>' % shade(colour, 0.2)]
    ux, uy = 64 / 93.4, -68 / 93.4
    for t, side, ln in ((0.28, 1, 18), (0.28, -1, 18), (0.5, 1, 16), (0.5, -1, 16),
                        (0.7, 1, 11), (0.7, -1, 11)):
        x = 32 + 64 * t
        y = 90 - 68 * t
        nx, ny = -uy * side, ux * side
        ex, ey = x + ln * (0.65 * ux + 0.76 * nx), y + ln * (0.65 * uy + 0.76 * ny)
        veins.append('<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="2.2" '
                     'stroke-linecap="round"/>' % (x, y, ex, ey, shade(colour, 0.2)))
    svg.shaded([path(body)], colour, offset=(-5, -5), extra=veins,
               highlights=[path("M30,80 C24,60 36,34 66,24 C46,36 34,56 34,80 Z")])


def snowflake(svg, colour):
    cx, cy = 60, 60
    arms = []
    for i in range(6):
        a = math.radians(-90 + i * 60)
        ux, uy = math.cos(a), math.sin(a)
        end = (cx + ux * 50, cy + uy * 50)
        arms.append("M%.1f,%.1f L%.1f,%.1f" % (cx, cy, end[0], end[1]))
        for dist, ln in ((22, 14), (36, 10)):
            bx, by = cx + ux * dist, cy + uy * dist
            for turn in (-1, 1):
                b = a + turn * math.radians(50)
                arms.append("M%.1f,%.1f L%.1f,%.1f"
                            % (bx, by, bx + math.cos(b) * ln, by + math.sin(b) * ln))
    d = " ".join(arms)
    svg.stroked_line(d, colour, 7, light=lighter(colour, 0.6))
    hexagon = [(cx + 13 * math.cos(math.radians(i * 60)), cy + 13 * math.sin(math.radians(i * 60)))
               for i in range(6)]
    svg.shaded([path(rounded_polygon(hexagon, 3))], colour, offset=(-3, -3),
               highlights=[circle(cx - 4, cy - 4, 3)])
    # small dots at the arm tips make the flake read as crystal, not as a star
    for i in range(6):
        a = math.radians(-90 + i * 60 + 30)
        svg.shaded([circle(cx + math.cos(a) * 22, cy + math.sin(a) * 22, 3.2)], colour,
                   offset=(-1, -1))


def star(svg, colour):
    pts = star_points(60, 64, 54, 25)
    svg.shaded([path(rounded_polygon(pts, 7))], colour, offset=(-6, -6),
               highlights=[ellipse(44, 50, 7, 4, -35), circle(54, 42, 2.5)])


# kind folder -> (drawing function, [(file name, colour name or None)])
KINDS = {
    "apple": (apple, [("apple_gold", "gold"), ("apple_red", "red"), ("apple_yellow", "yellow")]),
    "banana": (banana, [("banana", "yellow")]),
    "cake": (cake, [("cake_blue", "blue"), ("cake_coffee", "coffee"), ("cake_green", "green"),
                    ("cake_red_1", "red_1"), ("cake_red_2", "red_2"), ("cake_yellow", "yellow")]),
    "candy": (candy, [("candy_blue", "blue"), ("candy_green", "green"), ("candy_lime", "lime"),
                      ("candy_purple", "purple"), ("candy_red", "red"),
                      ("candy_yellow", "yellow")]),
    "carrot": (carrots, [("carrots", None)]),
    "flower": (flower, [("flower_blue", "blue"), ("flower_coffee", "coffee"),
                        ("flower_gold", "gold"), ("flower_purple", "purple"),
                        ("flower_red", "red"), ("flower_yellow", "yellow")]),
    "mushroom": (mushroom, [("mushroom", None)]),
    "pear": (pear, [("pear_gold", "gold"), ("pear_red", "red"), ("pear_yellow", "yellow")]),
    "sheet": (sheet, [("sheet_gold", "gold"), ("sheet_green", "green"),
                      ("sheet_yellow", "yellow")]),
    "snowflake": (snowflake, [("snowflake_blue", "blue"), ("snowflake_dark_blue", "dark_blue"),
                              ("snowflake_gold", "gold"), ("snowflake_green", "green"),
                              ("snowflake_purple", "purple"), ("snowflake_red", "red")]),
    "star": (star, [("star_blue", "blue"), ("star_gold", "gold"), ("star_green", "green"),
                    ("star_purple", "purple"), ("star_red", "red"), ("star_yellow", "yellow")]),
}


def main():
    for kind, (draw, variants) in KINDS.items():
        for name, colour_name in variants:
            svg = Svg(SIZE, SIZE)
            draw(svg, COLOURS[colour_name] if colour_name else None)
            svg.write(os.path.join("learn.dozens", kind, name + ".svg"))


if __name__ == "__main__":
    main()
