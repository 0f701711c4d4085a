#!/usr/bin/python3
"""Apps shelf pictures: the shelf icon of the shipped page, the close button, the panel
shown where the page is not drawn in the game, and the grown-ups' gate (card and keys)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, GRASS, INK, LINE, LINE_SMALL, ORANGE, PAPER,  # noqa: E402
                       PAPER_EDGE, PINK, PURPLE, SUN, TEAL, WHITE, WOOD, WOOD_DARK, block,
                       button, circle, dgrad, f, path, rrect, shade, soft_star, write_svg)


def tile(x, y, s, colour, inner):
    """A small program tile standing on the shelf."""
    return (rrect(x, y, s, s, s * 0.22, colour, INK, LINE_SMALL)
            + '<path d="M%s %s h%s" stroke="%s" stroke-width="%s" stroke-linecap="round" '
              'opacity="0.55"/>' % (f(x + s * 0.2), f(y + s * 0.16), f(s * 0.3), WHITE, f(s * 0.07))
            + inner(x + s / 2, y + s / 2, s))


def icon_content(ox, oy):
    """Three program tiles on a wooden shelf, and a plus: 'more programs'."""
    out = []
    s = 48
    out.append(tile(ox + 30, oy + 48, s, ORANGE, lambda cx, cy, s: soft_star(cx, cy + 2, s * 0.3, SUN)))
    out.append(tile(ox + 78, oy + 40, s, BLUE, lambda cx, cy, s: circle(cx, cy, s * 0.24, WHITE, INK, 3)))
    out.append(tile(ox + 126, oy + 48, s, GRASS,
                    lambda cx, cy, s: path("M%s %s L%s %s L%s %s Z" % tuple(f(v) for v in (
                        cx, cy - s * 0.25, cx + s * 0.25, cy + s * 0.2, cx - s * 0.25, cy + s * 0.2)),
                        SUN, INK, 3)))
    # The shelf board.
    out.append(rrect(ox + 22, oy + 96, 160, 18, 7, WOOD, INK, LINE_SMALL))
    out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="3" opacity="0.6"/>' % (
        f(ox + 30), f(oy + 109), f(144), WOOD_DARK))
    # A plus badge: there is more to find.
    out.append(circle(ox + 102, oy + 146, 22, PINK, INK, LINE_SMALL))
    out.append(path("M%s %s h%s M%s %s v%s" % tuple(f(v) for v in (
        ox + 90, oy + 146, 24, ox + 102, oy + 134, 24)), "none", WHITE, 7))
    return "".join(out)


def close_content(w, h):
    def draw(ox, oy):
        cx, cy, r = ox + w / 2, oy + (h - 12) / 2, 22
        cross = "M%s %s L%s %s M%s %s L%s %s" % tuple(f(v) for v in (
            cx - r, cy - r, cx + r, cy + r, cx + r, cy - r, cx - r, cy + r))
        return path(cross, "none", INK, 20) + path(cross, "none", WHITE, 11)
    return draw


def panel():
    """Where a page would be: a browser window with a globe, on the shelf's teal."""
    w, h = 760, 460
    out = []
    out.append(rrect(10, 18, w - 20, h - 28, 34, shade(TEAL, 0.7), INK, LINE))
    out.append(rrect(10, 8, w - 20, h - 28, 34, PAPER, INK, LINE))
    out.append('<path d="M16 70 H%s" stroke="%s" stroke-width="%s"/>' % (f(w - 16), INK, f(LINE_SMALL)))
    for k, colour in enumerate((CORAL, SUN, GRASS)):
        out.append(circle(52 + k * 40, 40, 12, colour, INK, 3))
    out.append(rrect(190, 26, w - 240, 28, 14, WHITE, PAPER_EDGE, 3))
    # A globe: the page lives on the web.
    cx, cy, r = w / 2, 250, 110
    out.append(circle(cx, cy, r, BLUE, INK, LINE))
    land = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
        cx - 70, cy - 60, cx - 20, cy - 90, cx + 10, cy - 40, cx - 20, cy - 10,
        cx - 50, cy + 20, cx - 100, cy - 10, cx - 70, cy - 60)))
    out.append(path(land, GRASS, INK, LINE_SMALL))
    land2 = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
        cx + 20, cy + 30, cx + 80, cy + 10, cx + 100, cy + 60, cx + 50, cy + 85,
        cx + 20, cy + 100, cx + 0, cy + 60, cx + 20, cy + 30)))
    out.append(path(land2, GRASS, INK, LINE_SMALL))
    out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="3" '
               'opacity="0.5"/>' % (f(cx), f(cy), f(r * 0.45), f(r), WHITE))
    out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="8" '
               'stroke-linecap="round" opacity="0.6"/>' % (
                   f(cx - r * 0.7), f(cy - r * 0.2), f(r * 0.75), f(r * 0.75), f(cx - r * 0.2),
                   f(cy - r * 0.72), WHITE))
    # An arrow out of the window: the page opens beside the game.
    arrow = "M%s %s L%s %s M%s %s L%s %s L%s %s" % tuple(f(v) for v in (
        w - 250, 330, w - 120, 200, w - 190, 196, w - 118, 198, w - 116, 270))
    out.append(path(arrow, "none", INK, 26) + path(arrow, "none", ORANGE, 14))
    return w, h, "".join(out)


def gate_card():
    """The grown-ups' card: paper on a wooden frame, with a small lock in the corner."""
    w, h = 780, 660
    defs = dgrad("gp", WHITE, PAPER)
    out = []
    out.append(rrect(8, 18, w - 16, h - 26, 44, WOOD_DARK, INK, LINE))
    out.append(rrect(8, 8, w - 16, h - 26, 44, WOOD, INK, LINE))
    out.append(rrect(32, 30, w - 64, h - 72, 30, "url(#gp)", INK, LINE_SMALL))
    # Lock: grown-ups only.
    lx, ly = w / 2, 34
    out.append(path("M%s %s v%s a%s %s 0 0 1 %s 0 v%s" % tuple(f(v) for v in (
        lx - 16, ly + 6, -14, 16, 16, 32, 14)), "none", INK, 7))
    out.append(rrect(lx - 26, ly + 4, 52, 40, 9, SUN, INK, LINE_SMALL))
    out.append(circle(lx, ly + 22, 5, INK, None))
    return w, h, defs, "".join(out)


def key_content(ox, oy):
    return ""


def erase_content(ox, oy):
    """A key that takes the last digit back: an arrow pointing left with a cross in its tail."""
    cx, cy = ox + 52, oy + 46
    outline = "M%s %s L%s %s L%s %s L%s %s L%s %s Z" % tuple(f(v) for v in (
        cx - 34, cy, cx - 14, cy - 22, cx + 32, cy - 22, cx + 32, cy + 22, cx - 14, cy + 22))
    cross = "M%s %s L%s %s M%s %s L%s %s" % tuple(f(v) for v in (
        cx - 2, cy - 9, cx + 16, cy + 9, cx + 16, cy - 9, cx - 2, cy + 9))
    return path(outline, WHITE, INK, 5) + path(cross, "none", INK, 6)


def enter_content(ox, oy):
    """The key that gives the answer: a tick."""
    cx, cy = ox + 52, oy + 46
    tick = "M%s %s L%s %s L%s %s" % tuple(f(v) for v in (cx - 28, cy + 2, cx - 8, cy + 22, cx + 30, cy - 20))
    return path(tick, "none", INK, 20) + path(tick, "none", WHITE, 10)


def main():
    defs, body = button(220, 220, PINK, False, icon_content, margin=8, edge=14, radius=48,
                        gid="i", card_inset=14)
    write_svg("appsShelf/icon.svg", 220, 220, body, defs)

    defs, body = button(110, 110, CORAL, False, close_content(94, 94), kind="circle", margin=6,
                        edge=10, gid="c", card=False)
    write_svg("appsShelf/close_button.svg", 110, 110, body, defs)

    w, h, body = panel()
    write_svg("appsShelf/panel.svg", w, h, body)

    w, h, defs, body = gate_card()
    write_svg("appsShelf/gate_panel.svg", w, h, body, defs)

    for name, colour, content in (("", PURPLE, key_content), ("_erase", CORAL, erase_content),
                                  ("_enter", GRASS, enter_content)):
        for pressed in (False, True):
            defs, body = button(116, 116, colour, pressed, content, margin=6, edge=10, radius=26,
                                gid="k", card_inset=12)
            write_svg("appsShelf/gate_key%s%s.svg" % (name, "_push" if pressed else ""), 116, 116, body,
                      defs)


if __name__ == "__main__":
    main()
