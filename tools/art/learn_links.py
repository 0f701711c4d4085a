#!/usr/bin/python3
"""The strip of quick links along the bottom of the two-digit numbers slides.

The screen shows only a band of this picture: from 20 % to 30 % of the screen height,
as wide as the screen. At medium that is rows 153.6 to 230.4 and up to 1820 columns (the
widest screen), at small rows 96 to 144, so the strip is drawn into that band and the
rows above it stay empty. The links sit at tenths of the screen width, which differs
between screens, so the strip is the same all along: no marks that a link could miss.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import INK, PAPER, PAPER_EDGE, Svg, lighter  # noqa: E402

KRAFT = "#e0a868"
KRAFT_DARK = "#b97a43"

W, H = 1820, 240
BAND_TOP = 0.2 * 768  # where the screen's cut starts, at medium
RAIL_TOP = 158  # a little below the cut, so the rail's outline is seen whole
RAIL = 11
OUT = 40  # the shapes run past both ends so no side edge is ever on screen


def strip():
    svg = Svg(W, H)
    svg.define('<linearGradient id="paper" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
               '</linearGradient>' % (PAPER, PAPER_EDGE))
    paper_top = RAIL_TOP + RAIL - 2
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" fill="url(#paper)"/>'
            % (-OUT, paper_top, W + 2 * OUT, H - paper_top + OUT))
    # a soft shade under the rail, as if the paper were tucked under it
    svg.add('<rect x="%g" y="%g" width="%g" height="7" fill="%s" opacity="0.12"/>'
            % (-OUT, RAIL_TOP + RAIL, W + 2 * OUT, INK))
    # a faint stitched line near the lower edge
    svg.add('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="3" stroke-dasharray="14 12" '
            'stroke-linecap="round" opacity="0.55"/>'
            % (-OUT, H - 18, W + OUT, H - 18, PAPER_EDGE))
    # the wooden rail on top, with a highlight from the upper left
    svg.shaded(['<rect x="%g" y="%g" width="%g" height="%g" rx="8"/>'
                % (-OUT, RAIL_TOP, W + 2 * OUT, RAIL)],
               KRAFT, stroke=2, offset=(0, -4), dark=KRAFT_DARK,
               highlights=['<rect x="%g" y="%g" width="%g" height="3" rx="1.5"/>'
                           % (-OUT, RAIL_TOP + 3, W + 2 * OUT)])
    svg.add('<rect x="%g" y="%g" width="%g" height="2" fill="%s" opacity="0.35"/>'
            % (-OUT, RAIL_TOP + RAIL - 5, W + 2 * OUT, lighter(KRAFT_DARK, 0.1)))
    svg.write("learn.dozens/poslozka.svg")


# The badge behind the lit link: a sunny tab, drawn at the size it has on screen (medium).
BADGE_W, BADGE_H = 150, 64
SUN = "#ffd23f"


def badge():
    svg = Svg(BADGE_W, BADGE_H)
    m = 4  # room for the outline
    svg.shaded(['<rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>'
                % (m, m, BADGE_W - 2 * m, BADGE_H - 2 * m, (BADGE_H - 2 * m) / 2)],
               SUN, stroke=3, offset=(-3, -3),
               highlights=['<rect x="%g" y="%g" width="%g" height="5" rx="2.5"/>'
                           % (m + 18, m + 6, BADGE_W - 2 * m - 36)])
    svg.write("learn.dozens/link_lit.svg")


def main():
    assert RAIL_TOP > BAND_TOP
    strip()
    badge()


if __name__ == "__main__":
    main()
