#!/usr/bin/python3
"""The previous and next buttons of the learning slides: a round raised button with a
chunky arrow, and the same button pushed (darker, its face shifted down)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import INK, LINE, ORANGE, PAPER_EDGE, SUN, WHITE, button, f, path, write_svg  # noqa: E402

SIZE = 90
MARGIN = 5
EDGE = 9


def arrow(cx, cy, k, pointing_right):
    """A fat arrow drawn for a face of 100 across, k scales it."""
    d = "M-30 -12 H4 V-30 L34 0 L4 30 V12 H-30 Z"
    turn = "" if pointing_right else " scale(-1 1)"
    out = ['<g transform="translate(%s %s) scale(%s)%s">' % (f(cx), f(cy), "%.4f" % k, turn)]
    out.append('<g transform="translate(0 3)" opacity="0.25">%s</g>' % path(d, INK, INK, LINE))
    out.append(path(d, ORANGE, INK, LINE))
    out.append('<path d="M-24 -5 H2" stroke="%s" stroke-width="5" stroke-linecap="round" '
               'opacity="0.7"/>' % WHITE)
    out.append('<path d="M8 -20 L26 -2" stroke="%s" stroke-width="4" stroke-linecap="round" '
               'opacity="0.55"/>' % WHITE)
    out.append("</g>")
    return "".join(out)


def slider_button(pointing_right, pressed):
    face = SIZE - 2 * MARGIN - EDGE

    def content(ox, oy):
        return arrow(ox + face / 2, oy + face / 2, face / 100.0 * 0.92, pointing_right)

    return button(SIZE, SIZE, SUN, pressed, content, kind="circle", margin=MARGIN, edge=EDGE,
                  gid="sl", card_inset=8, card_colour=PAPER_EDGE)


def main():
    for name, right in (("left", False), ("right", True)):
        for suffix, pressed in (("", False), ("_push", True)):
            defs, body = slider_button(right, pressed)
            write_svg("slider/%s%s.svg" % (name, suffix), SIZE, SIZE, body, defs)


if __name__ == "__main__":
    main()
