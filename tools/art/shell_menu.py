#!/usr/bin/python3
"""Main menu pictures: the three main buttons, the six section buttons, the section
panel, the about button and the two language buttons (each with its pushed twin)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, GRASS, GRASS_DARK, INK, LINE, LINE_SMALL, ORANGE,  # noqa: E402
                       PAPER, PAPER_EDGE, PINK, PURPLE, SUN, TEAL, WHITE, WOOD, WOOD_DARK,
                       block, button, circle, f, ink_text, path, rrect, shade, soft_star,
                       star_path, text_path, write_svg)

# Each family of buttons has its frame colour, so the child links a panel to its button.
COUNT_FRAME = ORANGE
MATH_FRAME = BLUE
GAMES_FRAME = PURPLE
# The language badges differ in colour as well as in their letters.
LANGUAGES = (("EN", BLUE, "en"), ("RU", ORANGE, "ru"))


def dot(cx, cy, r, colour, sw=LINE_SMALL):
    return (circle(cx, cy, r, colour, INK, sw)
            + circle(cx - r * 0.3, cy - r * 0.32, r * 0.28, WHITE, None, extra=' opacity="0.7"'))


def apple(cx, cy, r, colour=CORAL):
    body = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s "
            "C%s %s %s %s %s %s Z") % tuple(f(v) for v in (
                cx, cy - r * 0.62,
                cx + r * 0.5, cy - r * 1.05, cx + r * 1.15, cy - r * 0.7, cx + r * 1.0, cy + r * 0.05,
                cx + r * 0.9, cy + r * 0.8, cx + r * 0.45, cy + r * 1.05, cx, cy + r * 0.85,
                cx - r * 0.45, cy + r * 1.05, cx - r * 0.9, cy + r * 0.8, cx - r * 1.0, cy + r * 0.05,
                cx - r * 1.15, cy - r * 0.7, cx - r * 0.5, cy - r * 1.05, cx, cy - r * 0.62))
    stem = "M%s %s Q%s %s %s %s" % tuple(f(v) for v in (
        cx, cy - r * 0.6, cx + r * 0.05, cy - r * 1.0, cx + r * 0.25, cy - r * 1.25))
    leaf = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
        cx + r * 0.1, cy - r * 0.85, cx + r * 0.5, cy - r * 1.35, cx + r * 0.95, cy - r * 1.05,
        cx + r * 0.55, cy - r * 0.7, cx + r * 0.1, cy - r * 0.85))
    return (path(body, colour, INK, LINE_SMALL)
            + path(stem, "none", INK, LINE_SMALL)
            + path(leaf, GRASS, INK, 3)
            + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.6" '
              'transform="rotate(-30 %s %s)"/>' % (
                  f(cx - r * 0.45), f(cy - r * 0.2), f(r * 0.18), f(r * 0.3), WHITE,
                  f(cx - r * 0.45), f(cy - r * 0.2)))


def sign_bar(cx, cy, length, thick, colour, vertical=False):
    w, h = (thick, length) if vertical else (length, thick)
    return rrect(cx - w / 2, cy - h / 2, w, h, thick / 2, colour, INK, LINE_SMALL)


def plus(cx, cy, size, colour):
    t = size * 0.3
    d = ("M%s %s h%s v%s h%s v%s h%s v%s h%s v%s h%s v%s h%s Z" % tuple(f(v) for v in (
        cx - t / 2, cy - size / 2, t, size / 2 - t / 2, size / 2 - t / 2, t,
        -(size / 2 - t / 2), size / 2 - t / 2, -t, -(size / 2 - t / 2), -(size / 2 - t / 2),
        -t, size / 2 - t / 2)))
    return path(d, colour, INK, LINE_SMALL) + highlight_bar(cx - size / 2 + t * 0.4,
                                                            cy - t * 0.2, size * 0.25)


def minus(cx, cy, size, colour):
    t = size * 0.3
    return sign_bar(cx, cy, size, t, colour) + highlight_bar(cx - size / 2 + t * 0.4,
                                                             cy - t * 0.2, size * 0.25)


def highlight_bar(x, y, length):
    return ('<path d="M%s %s h%s" stroke="%s" stroke-width="4" stroke-linecap="round" '
            'opacity="0.6"/>' % (f(x), f(y), f(length), WHITE))


def greater(cx, cy, size, colour, flip=False):
    s = -1 if flip else 1
    d = "M%s %s L%s %s L%s %s" % tuple(f(v) for v in (
        cx - s * size * 0.4, cy - size * 0.45, cx + s * size * 0.4, cy,
        cx - s * size * 0.4, cy + size * 0.45))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (d, INK, f(size * 0.3 + 2 * LINE_SMALL))
            + '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (d, colour, f(size * 0.3)))


def die(cx, cy, s, colour=WHITE, pips=5, rot=0):
    out = ['<g transform="rotate(%s %s %s)">' % (f(rot), f(cx), f(cy))]
    out.append(rrect(cx - s / 2, cy - s / 2, s, s, s * 0.2, colour, INK, LINE_SMALL))
    out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="%s" stroke-linecap="round" '
               'opacity="0.25"/>' % (f(cx - s * 0.3), f(cy + s * 0.38), f(s * 0.6),
                                      INK, f(s * 0.06)))
    q = s * 0.26
    spots = {5: [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)],
             3: [(-q, -q), (0, 0), (q, q)],
             6: [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)]}[pips]
    for dx, dy in spots:
        out.append(circle(cx + dx, cy + dy, s * 0.085, INK, None))
    out.append("</g>")
    return "".join(out)


def puzzle_piece(x, y, s, colour):
    """A jigsaw piece with knobs on the top and the right, s is the square's side."""
    k = s * 0.2
    d = ("M{x0} {y0} H{a} C{a1} {yk} {b1} {yk} {b} {y0} H{x1} V{c} C{xk} {c1} {xk} {d1} {x1} {d} "
         "V{y1} H{x0} Z").format(
        x0=f(x), y0=f(y), x1=f(x + s), y1=f(y + s),
        a=f(x + s * 0.36), b=f(x + s * 0.64), a1=f(x + s * 0.22), b1=f(x + s * 0.78),
        yk=f(y - k * 1.6),
        c=f(y + s * 0.36), d=f(y + s * 0.64), c1=f(y + s * 0.22), d1=f(y + s * 0.78),
        xk=f(x + s + k * 1.6))
    return (path(d, colour, INK, LINE_SMALL)
            + '<path d="M%s %s v%s" stroke="%s" stroke-width="5" stroke-linecap="round" '
              'opacity="0.6"/>' % (f(x + s * 0.14), f(y + s * 0.18), f(s * 0.4), WHITE))


# --- Main buttons -----------------------------------------------------------------

def main_button_1(ox, oy):
    # Three numerals with their counting dots under them.
    out = []
    cols = [BLUE, CORAL, TEAL]
    for i, n in enumerate((1, 2, 3)):
        cx = ox + 137 + (i - 1) * 70
        out.append(ink_text(str(n), 92, cx, oy + 118))
        for k in range(n):
            out.append(dot(cx, oy + 212 - k * 25, 10.5, cols[i]))
    return "".join(out)


def main_button_2(ox, oy):
    out = [plus(ox + 88, oy + 96, 96, SUN), minus(ox + 192, oy + 96, 84, PINK)]
    out.append(ink_text("2+1", 66, ox + 137, oy + 208))
    return "".join(out)


def main_button_3(ox, oy):
    out = [puzzle_piece(ox + 62, oy + 106, 94, TEAL)]
    out.append(die(ox + 192, oy + 160, 72, WHITE, 5, 12))
    out.append(soft_star(ox + 196, oy + 78, 38, SUN, LINE_SMALL))
    out.append(soft_star(ox + 86, oy + 64, 15, PINK, 3))
    return "".join(out)


# --- Section buttons --------------------------------------------------------------

def section_1_1(ox, oy):
    # A numeral and as many apples.
    out = [ink_text("3", 120, ox + 74, oy + 150)]
    for i, (dx, dy) in enumerate([(146, 62), (146, 112), (146, 162)]):
        out.append(apple(ox + dx, oy + dy - 8, 19, [CORAL, ORANGE, CORAL][i]))
    return "".join(out)


def ten_rod(x, y, cube, colour, width=None):
    """Ten cubes glued into a column: one ten."""
    w = width or cube
    out = [rrect(x, y, w, cube * 10, min(w, cube) * 0.3, colour, INK, 3)]
    for k in range(1, 10):
        yy = y + k * cube
        out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="2.5"/>' % (
            f(x), f(yy), f(w), INK))
    out.append('<path d="M%s %s v%s" stroke="%s" stroke-width="3" stroke-linecap="round" '
               'opacity="0.6"/>' % (f(x + w * 0.28), f(y + cube * 0.4), f(cube * 9), WHITE))
    return "".join(out)


def section_1_2(ox, oy):
    out = []
    cols = [SUN, TEAL, PINK]
    for i in range(3):
        cx = ox + 107 + (i - 1) * 56
        out.append(ten_rod(cx - 12, oy + 30, 12.5, cols[i], 24))
        out.append(ink_text(str(10 * (i + 1)), 36, cx, oy + 181))
    return "".join(out)


def section_1_3(ox, oy):
    out = [ink_text("47", 80, ox + 107, oy + 88)]
    for i in range(4):
        out.append(ten_rod(ox + 34 + i * 19, oy + 96, 8.5, BLUE, 13))
    for i in range(7):
        cx = ox + 122 + (i % 4) * 17
        cy = oy + 134 + (i // 4) * 17
        out.append(rrect(cx, cy, 14, 14, 4, SUN, INK, 3))
    return "".join(out)


def section_2_1(ox, oy):
    out = [dot(ox + 46, oy + 70, 19, CORAL), dot(ox + 88, oy + 70, 19, CORAL),
           plus(ox + 132, oy + 70, 34, SUN), dot(ox + 174, oy + 70, 19, BLUE)]
    out.append(ink_text("2+1", 68, ox + 107, oy + 166))
    return "".join(out)


def section_2_2(ox, oy):
    out = [dot(ox + 59, oy + 70, 19, TEAL), dot(ox + 107, oy + 70, 19, TEAL)]
    # The third one is taken away: drawn faded and crossed.
    out.append('<g opacity="0.45">%s</g>' % dot(ox + 155, oy + 70, 19, TEAL))
    out.append('<path d="M%s %s l%s %s" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
               % (f(ox + 137), f(oy + 52), f(36), f(36), INK))
    out.append(ink_text("3\u22121", 68, ox + 107, oy + 166))
    return "".join(out)


def section_2_3(ox, oy):
    out = []
    for k in range(3):
        out.append(rrect(ox + 36, oy + 100 - k * 30, 30, 30, 7, ORANGE, INK, 3))
    for k in range(2):
        out.append(rrect(ox + 148, oy + 100 - k * 30, 30, 30, 7, TEAL, INK, 3))
    out.append(greater(ox + 107, oy + 96, 38, SUN))
    out.append(ink_text("3", 60, ox + 51, oy + 178))
    out.append(ink_text("2", 60, ox + 163, oy + 178))
    return "".join(out)


# --- Small round buttons ----------------------------------------------------------

def about_content(ox, oy):
    # The face is 108 across; the mark sits in its paper card.
    cx, cy = ox + 54, oy + 56
    return (circle(cx, cy - 24, 8, INK, None)
            + rrect(cx - 7, cy - 10, 14, 38, 6, INK, None)
            + rrect(cx - 14, cy - 10, 14, 8, 3, INK, None)
            + rrect(cx - 14, cy + 22, 28, 8, 4, INK, None))


def lang_button(letters, frame, pressed, gid="lang", size=130, margin=6, edge=10):
    """A round badge whose card is a speech bubble with the language's letters."""

    def content(ox, oy):
        d = size - 2 * margin - edge  # the face's diameter
        # The bubble is drawn for a face of 108 and scaled to this one.
        k = d / 108.0
        cx, cy = 54, 54
        out = ['<g transform="translate(%s %s) scale(%s)">' % (f(ox), f(oy), "%.4f" % k)]
        # Bubble tail towards the lower left, over the frame.
        tail = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
            cx - 22, cy + 24, cx - 36, cy + 40, cx - 44, cy + 44,
            cx - 22, cy + 44, cx - 6, cy + 34))
        out.append(path(tail, PAPER, INK, LINE_SMALL))
        out.append(circle(cx, cy - 2, 38, PAPER, INK, LINE_SMALL))
        out.append(circle(cx, cy - 2, 34, PAPER, None))
        size_t = 34
        out.append(ink_text(letters, size_t, cx, cy - 2 + size_t * 0.36, spacing=-1))
        # A stripe of the badge colour under the letters, like a ribbon.
        out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                   % (f(cx - 18), f(cy + 20), f(36), frame))
        out.append("</g>")
        return "".join(out)
    return button(size, size, frame, pressed, content, kind="circle", margin=margin, edge=edge,
                  gid=gid, card=False)


# --- Panel ------------------------------------------------------------------------

def panel():
    w, h = 780, 290
    defs = ('<linearGradient id="pw" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (shade(WOOD, 1.12), WOOD))
    out = []
    # Board with a darker lower edge.
    out.append(rrect(8, 16, w - 16, h - 22, 40, WOOD_DARK, INK, LINE))
    out.append(rrect(8, 6, w - 16, h - 26, 40, "url(#pw)", INK, LINE))
    # Planks.
    for k in (1, 2):
        y = 6 + k * (h - 26) / 3
        out.append('<path d="M%s %s H%s" stroke="%s" stroke-width="3" opacity="0.55"/>' % (
            f(14), f(y), f(w - 14), WOOD_DARK))
    # Wood grain.
    grains = [(70, 40, 120), (420, 52, 160), (250, 128, 140), (600, 140, 110), (120, 218, 150),
              (520, 226, 140)]
    for x, y, ln in grains:
        out.append('<path d="M%s %s q%s %s %s 0" fill="none" stroke="%s" stroke-width="3" '
                   'stroke-linecap="round" opacity="0.45"/>' % (
                       f(x), f(y), f(ln / 2), f(-8), f(ln), WOOD_DARK))
    # Gloss along the top.
    out.append('<path d="M48 20 H%s" stroke="%s" stroke-width="6" stroke-linecap="round" '
               'opacity="0.45"/>' % (f(w - 48), WHITE))
    # Nails in the corners.
    for x, y in ((34, 30), (w - 34, 30), (34, h - 44), (w - 34, h - 44)):
        out.append(circle(x, y, 6, shade(WOOD_DARK, 0.8), INK, 3))
    return w, h, defs, "".join(out)


def main():
    mains = [("menu/main_button_1", COUNT_FRAME, main_button_1),
             ("menu/main_button_2", MATH_FRAME, main_button_2),
             ("menu/main_button_3", GAMES_FRAME, main_button_3)]
    for name, frame, content in mains:
        for pressed in (False, True):
            defs, body = button(290, 290, frame, pressed, content, margin=8, edge=14, radius=54,
                                gid="b")
            write_svg(name + ("_push" if pressed else "") + ".svg", 290, 290, body, defs)

    sections = [("menu/main_button_1_1", COUNT_FRAME, section_1_1),
                ("menu/main_button_1_2", COUNT_FRAME, section_1_2),
                ("menu/main_button_1_3", COUNT_FRAME, section_1_3),
                ("menu/main_button_2_1", MATH_FRAME, section_2_1),
                ("menu/main_button_2_2", MATH_FRAME, section_2_2),
                ("menu/main_button_2_3", MATH_FRAME, section_2_3)]
    for name, frame, content in sections:
        for pressed in (False, True):
            defs, body = button(230, 230, shade(frame, 1.1), pressed, content, margin=8, edge=12,
                                radius=44, gid="s", card_inset=16)
            write_svg(name + ("_push" if pressed else "") + ".svg", 230, 230, body, defs)

    for pressed in (False, True):
        defs, body = button(130, 130, TEAL, pressed, about_content, kind="circle", margin=6,
                            edge=10, gid="a", card_inset=14)
        write_svg("menu/button_about%s.svg" % ("_pressed" if pressed else ""), 130, 130, body,
                  defs)
    for letters, frame, name in LANGUAGES:
        for pressed in (False, True):
            defs, body = lang_button(letters, frame, pressed)
            write_svg("menu/%s%s.svg" % (name, "_press" if pressed else ""), 130, 130, body, defs)

    w, h, defs, body = panel()
    write_svg("menu/panel.svg", w, h, body, defs)


if __name__ == "__main__":
    main()
