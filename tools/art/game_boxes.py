#!/usr/bin/python3
"""The box that stands for a full ten (a counting thing is laid on its front, its height
half the box's, centred at 35 % of the box's height from the bottom) and the bar drawn
above a slide's total."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import INK, Svg, lighter, path, shade  # noqa: E402

KRAFT = "#e0a868"
KRAFT_DARK = "#b97a43"


def box():
    svg = Svg(150, 150)
    # inside of the open box, then the flaps folded out, then the front
    svg.shaded([path("M18,54 L30,36 L120,36 L132,54 Z")], "#8a5530", stroke=3, offset=(0, 0),
               dark="#6e4124")
    svg.shaded([path("M30,38 L38,12 Q39,9 42,9 L108,9 Q111,9 112,12 L120,38 Z")],
               lighter(KRAFT, 0.1), stroke=3, offset=(-4, -4), dark=KRAFT)
    svg.shaded([path("M16,54 L30,36 L12,18 Q9,16 7,19 L2,44 Q1,48 4,50 Z")], KRAFT, stroke=3,
               offset=(-3, -3), dark=KRAFT_DARK)
    svg.shaded([path("M134,54 L120,36 L138,18 Q141,16 143,19 L148,44 Q149,48 146,50 Z")],
               shade(KRAFT, 0.06), stroke=3, offset=(-3, -3), dark=KRAFT_DARK)
    svg.shaded(['<rect x="10" y="50" width="130" height="94" rx="9"/>'], KRAFT, stroke=3,
               offset=(-6, -5), dark=KRAFT_DARK,
               highlights=['<rect x="14" y="55" width="122" height="5" rx="2.5"/>'])
    # folds of the cardboard at the front corners
    for x in (20, 130):
        svg.add('<path d="M%g,60 L%g,136" stroke="%s" stroke-width="2.5" stroke-linecap="round" '
                'opacity="0.55"/>' % (x, x, KRAFT_DARK))
    svg.write("learn.dozens/box.svg")


def total():
    w, h = 1152, 44
    svg = Svg(w, h)
    grain = "".join('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="3" stroke-linecap="round" '
                    'opacity="0.6"/>' % (x0, y, x1, y, KRAFT_DARK)
                    for x0, x1, y in ((60, 300, 17), (380, 560, 26), (640, 900, 18),
                                      (960, 1090, 27), (160, 260, 28)))
    svg.shaded(['<rect x="5" y="5" width="%g" height="%g" rx="16"/>' % (w - 10, h - 14)], KRAFT,
               stroke=3, offset=(-4, -6), dark=KRAFT_DARK, extra=[grain],
               highlights=['<rect x="18" y="9" width="%g" height="4" rx="2"/>' % (w - 60)])
    svg.add('<rect x="7" y="%g" width="%g" height="5" rx="2.5" fill="%s" opacity="0.2"/>'
            % (h - 7, w - 14, INK))
    svg.write("learn.dozens/total.svg")


def main():
    box()
    total()


if __name__ == "__main__":
    main()
