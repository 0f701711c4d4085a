#!/usr/bin/python3
"""The short bar drawn under each number of an addition, subtraction or comparison slide:
the same wooden bar as the tens' total, cut to the width of one column."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import INK, Svg  # noqa: E402

KRAFT = "#e0a868"
KRAFT_DARK = "#b97a43"


def total_min():
    w, h = 400, 44
    svg = Svg(w, h)
    grain = "".join('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="3" stroke-linecap="round" '
                    'opacity="0.6"/>' % (x0, y, x1, y, KRAFT_DARK)
                    for x0, x1, y in ((40, 150, 17), (190, 290, 26), (320, 370, 18), (70, 120, 28)))
    svg.shaded(['<rect x="5" y="5" width="%g" height="%g" rx="16"/>' % (w - 10, h - 14)], KRAFT,
               stroke=3, offset=(-4, -6), dark=KRAFT_DARK, extra=[grain],
               highlights=['<rect x="18" y="9" width="%g" height="4" rx="2"/>' % (w - 60)])
    svg.add('<rect x="7" y="%g" width="%g" height="5" rx="2.5" fill="%s" opacity="0.2"/>'
            % (h - 7, w - 14, INK))
    svg.write("learn.dozens/total_min.svg")


if __name__ == "__main__":
    total_min()
