#!/usr/bin/python3
"""The grown-ups' corner and the resting screen: the wide text button (its label is drawn
by the game), the button of a chosen option, the on and off switches, and the night sky
of the resting screen."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, GRASS, INK, LINE, LINE_SMALL, PAPER, PAPER_EDGE, SUN, TEAL,  # noqa: E402
                       WHITE, button, circle, dgrad, f, mix, path, rrect, shade, soft_star, write_svg)

GREY = mix(PAPER_EDGE, INK, 0.25)
NIGHT = shade(BLUE, 0.55)


def empty(ox, oy):
    return ""


def tick(size):
    def draw(ox, oy):
        s = size
        d = "M%s %s L%s %s L%s %s" % tuple(f(v) for v in (
            ox + s * 0.27, oy + s * 0.43, ox + s * 0.43, oy + s * 0.6, ox + s * 0.7, oy + s * 0.25))
        return path(d, "none", INK, 16) + path(d, "none", WHITE, 8)
    return draw


def sky():
    """A crescent moon over a sleeping hill, with stars: the game rests."""
    w, h = 520, 360
    defs = dgrad("sky", shade(NIGHT, 1.2), NIGHT)
    out = [rrect(8, 18, w - 16, h - 26, 44, shade(NIGHT, 0.8), INK, LINE),
           rrect(8, 8, w - 16, h - 26, 44, "url(#sky)", INK, LINE)]
    # A hill, clipped by the card's rounded corners.
    out.append('<clipPath id="card"><rect x="8" y="8" width="%d" height="%d" rx="44"/></clipPath>' % (w - 16, h - 26))
    out.append('<g clip-path="url(#card)">%s</g>' % path("M0 %s Q%s %s %s %s V%s H0 Z" % tuple(f(v) for v in (
        h - 100, w * 0.45, h - 190, w, h - 110, h, )), shade(GRASS, 0.75), INK, LINE_SMALL))
    out.append(rrect(8, 8, w - 16, h - 26, 44, "none", INK, LINE))
    # The moon: a full disc less a disc to its upper right.
    mx, my, r = w * 0.32, h * 0.36, 78
    out.append('<mask id="m"><rect width="%d" height="%d" fill="#fff"/>%s</mask>' % (
        w, h, circle(mx + r * 0.55, my - r * 0.35, r * 0.85, "#000", None)))
    out.append('<g mask="url(#m)">%s</g>' % circle(mx, my, r, SUN, INK, LINE))
    # A closed eye and a smile on the moon's edge: it sleeps.
    out.append(path("M%s %s q%s %s %s 0" % tuple(f(v) for v in (mx - r * 0.62, my - r * 0.05, r * 0.14, r * 0.14, r * 0.28)),
                    "none", INK, 5))
    out.append(path("M%s %s q%s %s %s %s" % tuple(f(v) for v in (
        mx - r * 0.6, my + r * 0.36, r * 0.12, r * 0.12, r * 0.3, r * 0.02)), "none", INK, 5))
    for (x, y, s) in ((w * 0.62, h * 0.2, 24), (w * 0.8, h * 0.34, 17), (w * 0.7, h * 0.5, 13),
                      (w * 0.88, h * 0.16, 14), (w * 0.14, h * 0.16, 12)):
        out.append(soft_star(x, y, s, WHITE))
    return w, h, defs, "".join(out)


def main():
    for pressed in (False, True):
        suffix = "_push" if pressed else ""
        defs, body = button(380, 124, TEAL, pressed, empty, margin=8, edge=12, radius=34, gid="b", card_inset=12)
        write_svg("corner/button%s.svg" % suffix, 380, 124, body, defs)
        defs, body = button(380, 124, SUN, pressed, empty, margin=8, edge=12, radius=34, gid="c", card_inset=12)
        write_svg("corner/button_chosen%s.svg" % suffix, 380, 124, body, defs)
    defs, body = button(110, 110, GRASS, False, tick(94), margin=6, edge=10, radius=26, gid="on", card=False)
    write_svg("corner/switch_on.svg", 110, 110, body, defs)
    defs, body = button(110, 110, GREY, False, empty, margin=6, edge=10, radius=26, gid="off", card_inset=14)
    write_svg("corner/switch_off.svg", 110, 110, body, defs)
    w, h, defs, body = sky()
    write_svg("corner/rest.svg", w, h, body, defs)


if __name__ == "__main__":
    main()
