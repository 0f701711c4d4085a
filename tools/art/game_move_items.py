#!/usr/bin/python3
"""Move-the-items pictures: the three containers (an apple tree, a shelf, an aquarium) and
the items that go into them (an apple, five cakes, ten fish). The items are the counting
things' own drawings at their size; a container leaves room for six dropped items, which
the game fits at about a sixth of the container's width each."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_elements import SIZE, apple, cake, draw_leaf  # noqa: E402
from game_svg import INK, LEAF, STEM, Svg, circle, ellipse, lighter, path, shade  # noqa: E402

WOOD = "#e0a868"
WOOD_DARK = "#b97a43"
WATER = "#7fd3f0"
CONTAINER = (600, 440)
CAKES = ["#ff8fc8", "#4d96ff", "#ffe14a", "#a8683a", "#a06cff"]
# Body and fin colours of the ten fish, and their pattern.
FISH = [
    ("#ffad2a", "#ff7a1a", "stripes"), ("#4d96ff", "#2f5cc8", "spots"), ("#ffe14a", "#ffad2a", "plain"),
    ("#f04a3e", "#ffd23f", "stripes"), ("#a06cff", "#ffd23f", "spots"), ("#2ec4b6", "#1f8f84", "stripes"),
    ("#ff8fc8", "#a06cff", "plain"), ("#b8e23c", "#2f5cc8", "spots"), ("#ffffff", "#ff7a1a", "stripes"),
    ("#6f8fff", "#ff8fc8", "plain"),
]


def fish(svg, body, fin, pattern):
    tail = "M30,60 L8,38 Q4,36 5,42 L12,60 L5,78 Q4,84 8,82 Z"
    svg.shaded([path(tail)], fin, offset=(-3, -3))
    svg.shaded([path("M58,36 Q64,18 82,24 Q80,34 76,40 Z")], fin, offset=(-2, -2))
    extra = []
    if pattern == "stripes":
        extra = ['<path d="M%g,30 Q%g,60 %g,90" stroke="%s" stroke-width="8" fill="none"/>'
                 % (x, x + 6, x, fin) for x in (52, 72)]
    elif pattern == "spots":
        extra = ['<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, y, r, fin)
                 for x, y, r in ((50, 52, 5), (64, 70, 6), (74, 48, 4), (46, 72, 3.5))]
    body_shape = "M24,60 C30,34 60,28 82,36 C100,42 112,52 114,60 C112,68 100,78 82,84 C60,92 30,86 24,60 Z"
    svg.shaded([path(body_shape)], body, offset=(-5, -5), extra=extra,
               highlights=[ellipse(70, 44, 14, 4, -8)])
    svg.shaded([path("M56,74 Q60,92 74,92 Q72,84 68,76 Z")], fin, offset=(-2, -2))
    svg.add(circle(94, 54, 7.5).replace("/>", ' fill="#ffffff" stroke="%s" stroke-width="3"/>' % INK))
    svg.add(circle(96, 54, 3.8).replace("/>", ' fill="%s"/>' % INK))
    svg.add('<path d="M108,64 Q104,68 100,66" stroke="%s" stroke-width="3" fill="none" '
            'stroke-linecap="round"/>' % INK)


def apple_tree():
    w, h = CONTAINER
    svg = Svg(w, h)
    trunk = "M270,440 L278,300 Q260,280 230,272 L240,258 Q272,266 290,282 L300,250 L320,250 L326,286 Q346,262 372,256 L380,270 Q350,282 338,304 L344,440 Z"
    svg.shaded([path(trunk)], WOOD_DARK, offset=(-6, -2))
    blobs = [circle(300, 150, 140), circle(150, 180, 100), circle(450, 180, 100), circle(210, 102, 90),
             circle(390, 102, 90), circle(300, 84, 72), circle(120, 250, 55), circle(480, 250, 55),
             ellipse(300, 250, 210, 60)]
    svg.shaded(blobs, "#6cc24a", stroke=5, offset=(-10, -10),
               highlights=[ellipse(200, 80, 50, 22, -20), ellipse(380, 60, 30, 12, 15)])
    leaves = "".join('<path d="M%g,%g q8,-10 16,0 q-8,10 -16,0 Z" fill="%s" opacity="0.7"/>'
                     % (x, y, shade("#6cc24a", 0.1)) for x, y in
                     ((140, 170), (240, 130), (360, 200), (460, 160), (300, 240), (190, 250), (420, 260),
                      (330, 110), (250, 200)))
    svg.add(leaves)
    svg.write("games/moveItems/apple_tree.svg")


def shelf():
    w, h = CONTAINER
    svg = Svg(w, h)
    svg.shaded(['<rect x="20" y="10" width="560" height="420" rx="22"/>'], WOOD_DARK, stroke=5, offset=(-6, -6))
    svg.add('<rect x="52" y="40" width="496" height="360" rx="12" fill="%s" stroke="%s" stroke-width="4"/>'
            % (lighter(WOOD, 0.45), INK))
    svg.add('<rect x="52" y="40" width="496" height="24" rx="8" fill="%s" opacity="0.5"/>' % shade(WOOD, 0.1))
    for y in (214, 396):
        svg.shaded(['<rect x="36" y="%d" width="528" height="26" rx="10"/>' % (y - 14)], WOOD, stroke=4,
                   offset=(-3, -4))
        svg.add('<rect x="52" y="%d" width="496" height="10" fill="%s" opacity="0.35"/>'
                % (y + 12, shade(WOOD_DARK, 0.2)))
    for x in (90, 510):
        svg.add(circle(x, 122, 6).replace("/>", ' fill="%s"/>' % shade(WOOD_DARK, 0.15)))
    svg.write("games/moveItems/polka.svg")


def aquarium():
    w, h = CONTAINER
    svg = Svg(w, h)
    svg.define('<linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s"/></linearGradient>' % (lighter(WATER, 0.3), shade(WATER, 0.12)))
    svg.add('<rect x="24" y="30" width="552" height="396" rx="30" fill="#e8f8ff" stroke="%s" stroke-width="10"/>'
            % INK)
    svg.add('<rect x="30" y="64" width="540" height="356" rx="24" fill="url(#water)"/>')
    svg.add('<path d="M30,76 Q105,60 180,76 T330,76 T480,76 T570,72" fill="none" stroke="#ffffff" '
            'stroke-width="6" opacity="0.7"/>')
    svg.add('<path d="M30,380 Q120,350 220,372 T420,366 T570,372 L570,396 Q570,420 546,420 L54,420 '
            'Q30,420 30,396 Z" fill="#f3d9a0" stroke="%s" stroke-width="4"/>' % INK)
    for x, hgt, lean in ((70, 150, -12), (96, 110, 10), (520, 170, 8), (548, 120, -6)):
        svg.add('<path d="M%g,392 Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="12" '
                'stroke-linecap="round"/>' % (x, x + lean * 3, 392 - hgt / 2, x + lean, 392 - hgt, shade(LEAF, 0.05)))
    for x, y, r in ((140, 300, 8), (150, 250, 5), (160, 214, 7), (470, 200, 6), (480, 160, 4)):
        svg.add('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" opacity="0.6" stroke="#ffffff" '
                'stroke-width="2"/>' % (x, y, r))
    for x, y in ((300, 392), (360, 396), (250, 398)):
        svg.add('<ellipse cx="%g" cy="%g" rx="16" ry="9" fill="#c9b18a" stroke="%s" stroke-width="3"/>'
                % (x, y, INK))
    svg.add('<rect x="24" y="30" width="552" height="396" rx="30" fill="none" stroke="%s" stroke-width="10"/>'
            % INK)
    svg.add('<path d="M56,110 L56,200" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.55"/>')
    svg.write("games/moveItems/aquarium_2.svg")


def main():
    apple_tree()
    shelf()
    aquarium()
    svg = Svg(SIZE, SIZE)
    apple(svg, "#f04a3e")
    svg.write("games/moveItems/apple.svg")
    for i, colour in enumerate(CAKES, 1):
        svg = Svg(SIZE, SIZE)
        cake(svg, colour)
        svg.write("games/moveItems/cake_%d.svg" % i)
    for i, (body, fin, pattern) in enumerate(FISH, 1):
        svg = Svg(SIZE, SIZE)
        fish(svg, body, fin, pattern)
        svg.write("games/moveItems/fish_%d.svg" % i)


if __name__ == "__main__":
    main()
