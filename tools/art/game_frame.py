#!/usr/bin/python3
"""Pictures of the mini-game frame and the sign cards: the paper substrate, the OK pad and
button, the two card backgrounds (numbers; signs and the question mark) and the back of a
memory card."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers

from game_svg import (INK, LEAF, PAPER, PAPER_EDGE, Svg, circle, darker, ellipse,  # noqa: E402
                      lighter, mix, path, rounded_polygon, shade, star_points)

LINE = 6
WOOD = "#e0a868"
WOOD_DARK = "#b97a43"
SUN = "#ffd23f"
BLUE = "#4d96ff"
TEAL = "#2ec4b6"


def rounded_rect(x, y, w, h, r):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g"/>' % (x, y, w, h, r, r)


def substrate():
    """Stretched over the whole visible area (x scale from 0.8 to 1.42), so it is only
    rounded shapes and smooth gradients: nothing that would show the stretch."""
    w, h = 1280, 768
    svg = Svg(w, h)
    x0, y0, x1, y1 = 8, 6, w - 8, h - 10
    r = 44
    svg.define('<filter id="drop" x="-5%" y="-5%" width="110%" height="115%">'
               '<feGaussianBlur stdDeviation="3"/></filter>')
    svg.define('<linearGradient id="band" x1="0" y1="0" x2="0.25" y2="1">'
               '<stop offset="0" stop-color="#f7e9cd"/><stop offset="1" stop-color="#e6cc9f"/>'
               '</linearGradient>')
    svg.define('<radialGradient id="face" cx="0.42" cy="0.38" r="0.75">'
               '<stop offset="0" stop-color="%s"/><stop offset="0.7" stop-color="%s"/>'
               '<stop offset="1" stop-color="#f8ebd2"/></radialGradient>' % (PAPER, PAPER))
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.28" '
            'filter="url(#drop)"/>' % (x0 + 2, y0 + 6, x1 - x0, y1 - y0, r, INK))
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#band)" '
            'stroke="%s" stroke-width="%g"/>' % (x0, y0, x1 - x0, y1 - y0, r, INK, LINE))
    inset = 18
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#face)"/>'
            % (x0 + inset, y0 + inset, x1 - x0 - 2 * inset, y1 - y0 - 2 * inset, r - inset + 6))
    # a soft inner shade under the upper edge, as if the face lay a little lower than the rim
    svg.define('<linearGradient id="topshade" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#d9bd8c" stop-opacity="0.45"/>'
               '<stop offset="1" stop-color="#d9bd8c" stop-opacity="0"/></linearGradient>')
    svg.define('<clipPath id="faceclip"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/>'
               '</clipPath>' % (x0 + inset, y0 + inset, x1 - x0 - 2 * inset,
                                y1 - y0 - 2 * inset, r - inset + 6))
    svg.add('<rect x="0" y="%g" width="%g" height="22" fill="url(#topshade)" '
            'clip-path="url(#faceclip)"/>' % (y0 + inset, w))
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" '
            'stroke-width="3"/>' % (x0 + inset, y0 + inset, x1 - x0 - 2 * inset,
                                    y1 - y0 - 2 * inset, r - inset + 6, "#e2c597"))
    svg.write("games/substrate.svg")


def pad_leaf(svg, x, y, angle, length, width, colour=LEAF):
    a = math.radians(angle)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a) * width, math.cos(a) * width
    d = ("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f Z"
         % (x, y, x + (ex - x) * 0.3 + nx, y + (ey - y) * 0.3 + ny,
            x + (ex - x) * 0.8 + nx, y + (ey - y) * 0.8 + ny, ex, ey,
            x + (ex - x) * 0.8 - nx, y + (ey - y) * 0.8 - ny,
            x + (ex - x) * 0.3 - nx, y + (ey - y) * 0.3 - ny, x, y))
    svg.shaded([path(d)], colour, stroke=LINE / 2 + 1, offset=(-3, -3))
    svg.add('<path d="M%.1f,%.1f L%.1f,%.1f" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (x, y, x + (ex - x) * 0.75, y + (ey - y) * 0.75, shade(colour, 0.2)))


def ok_pad():
    """Wooden corner piece; its bottom-right corner sits in the screen's corner and the OK
    button's centre lies at 38 % of its size in from that corner, (140, 116)."""
    w, h = 226, 187
    svg = Svg(w, h)
    outer = "M10,183 C10,78 92,8 222,8 L222,148 Q222,183 187,183 Z"
    svg.define('<linearGradient id="wood" x1="0" y1="0" x2="0.8" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
               '</linearGradient>' % (lighter(WOOD, 0.15), WOOD))
    svg.define('<clipPath id="padclip">%s</clipPath>' % path(outer))
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (outer, WOOD_DARK, INK, LINE))
    svg.add('<g clip-path="url(#padclip)"><path d="%s" fill="url(#wood)" '
            'transform="translate(7,7)"/>' % outer)
    # growth rings of the wood, centred on the corner the pad grows from
    rings = []
    for rad in (60, 96, 132, 168):
        rings.append('<path d="M%g,183 A%g,%g 0 0 1 222,%g" fill="none" stroke="%s" '
                     'stroke-width="3" stroke-linecap="round" opacity="0.55"/>'
                     % (222 - rad * 1.2, rad * 1.2, rad, 183 - rad, WOOD_DARK))
    svg.add("".join(rings))
    svg.add("</g>")
    # a bright bevel along the curved edge, where the light from the upper left falls
    svg.add('<path d="M22,172 C24,88 96,22 214,20" fill="none" stroke="#f6d4a4" stroke-width="5" '
            'stroke-linecap="round" opacity="0.9"/>')
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
            % (outer, INK, LINE))
    # leaves growing over the rim
    pad_leaf(svg, 34, 112, -150, 34, 10)
    pad_leaf(svg, 36, 106, -110, 30, 9, "#5aa83c")
    pad_leaf(svg, 120, 30, -140, 28, 9)
    pad_leaf(svg, 126, 28, -70, 24, 8, "#5aa83c")
    svg.shaded([circle(35, 110, 7)], SUN, stroke=4, offset=(-2, -2),
               highlights=[circle(33, 108, 2)])
    svg.write("games/btn_ok_background.svg")


def ok_button(pressed):
    """Round teal button with a big tick; the pressed one is darker, lower, with less edge."""
    w, h = 128, 112
    svg = Svg(w, h)
    k = 0.88 if pressed else 1.0
    dim = (lambda c: darker(c, k)) if pressed else (lambda c: c)
    cx, r = 64, 46
    cy = 56 if pressed else 50
    edge = 2 if pressed else 10
    face_top, face_low = dim("#6fe0d4"), dim(TEAL)
    side = dim("#1a8c82")
    svg.define('<linearGradient id="face" x1="0.2" y1="0" x2="0.6" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
               '</linearGradient>' % (face_top, face_low))
    # soft contact shadow
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="6" fill="%s" opacity="0.22"/>'
            % (cx, 58 + 8 + r - 2, r - 4, INK))
    # the button's side (its bottom edge) and its face
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (cx, cy + edge, r, side, INK, LINE))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="url(#face)" stroke="%s" stroke-width="%g"/>'
            % (cx, cy, r, INK, LINE))
    # rim light on the upper left
    svg.add('<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" opacity="%g"/>'
            % (cx - r + 9, cy + 4, r - 9, r - 9, cx - 4, cy - r + 9, 0.45 if pressed else 0.7))
    tick = "M%g,%g L%g,%g L%g,%g" % (cx - 22, cy + 2, cx - 6, cy + 18, cx + 24, cy - 16)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="24" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (tick, INK))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (tick, dim("#ffffff")))
    svg.write("games/btn_ok_icon_selected.svg" if pressed else "games/btn_ok_icon.svg")


def task_sound_button(pressed):
    """Round sun-yellow button with a loudspeaker and two sound waves: says the task again.
    It shares the OK button's build (face over a darker side, pressed lower and darker) so
    the two read as one set; yellow and a picture, not a colour alone, tell them apart."""
    w, h = 112, 104
    svg = Svg(w, h)
    k = 0.88 if pressed else 1.0
    dim = (lambda c: darker(c, k)) if pressed else (lambda c: c)
    cx, r = 56, 42
    cy = 52 if pressed else 46
    edge = 2 if pressed else 9
    svg.define('<linearGradient id="face" x1="0.2" y1="0" x2="0.6" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
               '</linearGradient>' % (dim("#ffe27a"), dim(SUN)))
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="5" fill="%s" opacity="0.22"/>'
            % (cx, 46 + 9 + r + 1, r - 4, INK))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (cx, cy + edge, r, dim("#e0a21c"), INK, LINE))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="url(#face)" stroke="%s" stroke-width="%g"/>'
            % (cx, cy, r, INK, LINE))
    svg.add('<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" stroke="#ffffff" stroke-width="5" '
            'stroke-linecap="round" opacity="%g"/>'
            % (cx - r + 8, cy + 4, r - 8, r - 8, cx - 4, cy - r + 8, 0.45 if pressed else 0.75))
    # the loudspeaker: a box and its cone, ink on the yellow face
    x0 = cx - 24
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (rounded_polygon([(x0, cy - 8), (x0 + 10, cy - 8), (x0 + 24, cy - 20),
                                (x0 + 24, cy + 20), (x0 + 10, cy + 8), (x0, cy + 8)], 3),
               dim(BLUE), INK))
    # two waves, white with an ink edge, growing out of the cone
    for radius in (10, 20):
        arc = ("M%g,%g A%g,%g 0 0 1 %g,%g" % (x0 + 30, cy - radius, radius + 4, radius + 4,
                                             x0 + 30, cy + radius))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
                % (arc, INK))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                % (arc, dim("#ffffff")))
    svg.write("games/btn_task_sound_selected.svg" if pressed else "games/btn_task_sound.svg")


def praise_star():
    """A gold star that a right answer bursts into; light from the upper left."""
    size = 72
    svg = Svg(size, size)
    body = path(rounded_polygon(star_points(36, 38, 32, 14), 4))
    svg.shaded([body], SUN, stroke=3, offset=(-3, -3), dark="#f2a922",
               highlights=[ellipse(27, 27, 7, 4, -35)])
    svg.write("games/star.svg")


def praise_star_big():
    """The star that pops up over a right answer, smiling: drawn at its size on screen (medium)."""
    size = 240
    c = size / 2
    svg = Svg(size, size)
    body = path(rounded_polygon(star_points(c, c + 8, 108, 50), 12))
    svg.shaded([body], SUN, stroke=5, offset=(-8, -8), dark="#f2a922",
               highlights=[ellipse(c - 34, c - 30, 20, 11, -35)])
    # a happy face: eyes with a spark, rosy cheeks, a wide smile
    for dx in (-24, 24):
        svg.add('<ellipse cx="%g" cy="%g" rx="9" ry="12" fill="%s"/>' % (c + dx, c + 4, INK))
        svg.add('<circle cx="%g" cy="%g" r="3.5" fill="#ffffff"/>' % (c + dx - 3, c - 1))
        svg.add('<ellipse cx="%g" cy="%g" rx="11" ry="7" fill="#ff8f8f" opacity="0.6"/>' % (c + dx * 1.9, c + 26))
    svg.add('<path d="M%g,%g Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
            % (c - 22, c + 28, c, c + 50, c + 22, c + 28, INK))
    svg.write("games/praise_star.svg")


def empty_basket():
    """The basket that shows "nothing" when there is nothing to count: wicker, open, empty."""
    w, h = 360, 250
    svg = Svg(w, h)
    wicker, dark = "#d9a05b", "#a8703a"
    # the handle behind, an arch from rim to rim
    svg.stroked_line("M70,120 C70,10 290,10 290,120", wicker, 16, stroke=5)
    # the inside, seen over the front rim: a dark hollow, so the basket reads as empty
    svg.shaded([ellipse(180, 120, 130, 28)], "#8a5a2e", stroke=5, offset=(0, 0))
    body = "M50,120 L310,120 L280,232 Q278,240 270,240 L90,240 Q82,240 80,232 Z"
    weave = ['<path d="M%g,132 L%g,236" stroke="%s" stroke-width="5" fill="none" opacity="0.55"/>'
             % (x, x + (180 - x) * 0.1, dark) for x in range(80, 300, 30)]
    weave += ['<path d="M40,%g L320,%g" stroke="%s" stroke-width="4" fill="none" opacity="0.45"/>' % (y, y, dark)
              for y in (160, 195)]
    svg.shaded([path(body)], wicker, stroke=5, offset=(-6, -6), dark=dark, extra=weave,
               highlights=['<rect x="70" y="134" width="150" height="8" rx="4"/>'])
    # the rim in front
    svg.shaded(['<rect x="40" y="110" width="280" height="24" rx="12"/>'], lighter(wicker, 0.15), stroke=5,
               offset=(-3, -3), dark=dark, highlights=['<rect x="60" y="114" width="160" height="5" rx="2.5"/>'])
    svg.write("games/empty_basket.svg")


CARD = 220
# The label is anchored at 65 % (numbers) or 60 % (signs) of its height on the card's centre
# and is 90 % of the card high, so with the card font's line (descender room below the
# glyphs) the digits run from about y = 60 down to their baseline near y = 189 and the signs
# from about y = 44 ("?") to y = 180. The faces leave that room free: thin side frames, the
# number card's weight in its top band and its shelf right under the digits.


def number_card():
    """Number card: light warm-yellow frame with small corner radii and a wooden shelf
    that the digits stand on."""
    svg = Svg(CARD, CARD)
    x0, y0, x1, y1 = 6, 6, CARD - 6, CARD - 8
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="24" fill="%s" opacity="0.25"/>'
            % (x0 + 1, y0 + 4, x1 - x0, y1 - y0, INK))
    svg.shaded([rounded_rect(x0, y0, x1 - x0, y1 - y0, 24)], SUN, stroke=LINE / 2,
               offset=(-6, -6), dark="#f2a922",
               highlights=[path("M16,40 Q16,16 40,16 L150,16 Q150,24 144,24 L40,24 "
                                "Q26,24 24,40 Z")])
    fx0, fy0, fx1, fy1 = 18, 38, CARD - 18, CARD - 24
    svg.define('<linearGradient id="paper" x1="0" y1="0" x2="0.3" y2="1">'
               '<stop offset="0" stop-color="#fffdf6"/><stop offset="1" stop-color="%s"/>'
               '</linearGradient>' % PAPER)
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="12" fill="url(#paper)" '
            'stroke="%s" stroke-width="4"/>' % (fx0, fy0, fx1 - fx0, fy1 - fy0, INK))
    svg.add('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            % (fx0 + 12, fy0 + 7, fx1 - 12, fy0 + 7, PAPER_EDGE))
    # two little hooks the card hangs from, in the band above the face
    for hx in (60, CARD - 60):
        svg.shaded([circle(hx, 22, 6)], WOOD, stroke=2, offset=(-2, -2), dark=WOOD_DARK,
                   highlights=[circle(hx - 2, 20, 2)])
    # the shelf the number stands on
    sx0, sx1, sy0, sy1 = 14, CARD - 14, 187, 209
    svg.shaded([rounded_rect(sx0, sy0, sx1 - sx0, sy1 - sy0, 8)], WOOD, stroke=2,
               offset=(-3, -4), dark=WOOD_DARK,
               extra=['<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="2.5" '
                      'stroke-linecap="round" opacity="0.7"/>' % (sx0 + 20, sy0 + 10, sx0 + 70,
                                                                sy0 + 10, WOOD_DARK),
                      '<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="2.5" '
                      'stroke-linecap="round" opacity="0.7"/>' % (sx0 + 100, sy0 + 13,
                                                                sx1 - 24, sy0 + 13, WOOD_DARK)])
    svg.write("games/background_figures.svg")


def sign_card():
    """Sign card (also the question mark): a rounder blue frame, darker
    than the number card's, with white studs in its corners and no shelf."""
    svg = Svg(CARD, CARD)
    x0, y0, x1, y1 = 6, 6, CARD - 6, CARD - 8
    rr = 56
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.25"/>'
            % (x0 + 1, y0 + 4, x1 - x0, y1 - y0, rr, INK))
    svg.shaded([rounded_rect(x0, y0, x1 - x0, y1 - y0, rr)], BLUE, stroke=LINE / 2,
               offset=(-6, -6), dark="#2f6fd6",
               highlights=[path("M12,64 Q12,12 64,12 L150,12 Q150,17 144,17 L64,17 "
                                "Q18,18 17,64 Z")])
    fx0, fy0, fx1, fy1 = 20, 20, CARD - 20, CARD - 22
    svg.define('<linearGradient id="paper" x1="0" y1="0" x2="0.3" y2="1">'
               '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#eef5ff"/>'
               '</linearGradient>')
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="46" fill="url(#paper)" '
            'stroke="%s" stroke-width="4"/>' % (fx0, fy0, fx1 - fx0, fy1 - fy0, INK))
    svg.add('<path d="M%g,%g L%g,%g" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            % (fx0 + 34, fy0 + 7, fx1 - 34, fy0 + 7, "#dce9fb"))
    for (sx, sy) in ((27, 27), (CARD - 27, 27), (27, CARD - 29), (CARD - 27, CARD - 29)):
        svg.shaded([circle(sx, sy, 5)], "#ffffff", stroke=2, offset=(-1.5, -1.5),
                   dark="#c9dcf7")
    svg.write("games/background_signs.svg")


PURPLE = "#9b5de5"


def card_back():
    """The face-down memory card: the sign card's round shape, but a patterned purple
    back with a big star, so it reads at once as "a card to turn over" and never as an
    empty sign card. It has no room left for a label: a back carries none."""
    svg = Svg(CARD, CARD)
    x0, y0, x1, y1 = 6, 6, CARD - 6, CARD - 8
    rr = 56
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.25"/>'
            % (x0 + 1, y0 + 4, x1 - x0, y1 - y0, rr, INK))
    svg.shaded([rounded_rect(x0, y0, x1 - x0, y1 - y0, rr)], PURPLE, stroke=LINE / 2,
               offset=(-6, -6), dark="#7340b8",
               highlights=[path("M12,64 Q12,12 64,12 L150,12 Q150,17 144,17 L64,17 "
                                "Q18,18 17,64 Z")])
    fx0, fy0, fx1, fy1 = 22, 22, CARD - 22, CARD - 24
    svg.define('<clipPath id="backface"><rect x="%g" y="%g" width="%g" height="%g" rx="44"/>'
               '</clipPath>' % (fx0, fy0, fx1 - fx0, fy1 - fy0))
    svg.define('<linearGradient id="backpaper" x1="0" y1="0" x2="0.4" y2="1">'
               '<stop offset="0" stop-color="#c9a4f5"/><stop offset="1" stop-color="#ab7ff0"/>'
               '</linearGradient>')
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="44" fill="url(#backpaper)"/>'
            % (fx0, fy0, fx1 - fx0, fy1 - fy0))
    # a lattice of small diamonds, as on a playing card's back
    dots = []
    step = 26
    for row in range(-1, 10):
        for col in range(-1, 10):
            cx = fx0 + col * step + (step / 2 if row % 2 else 0)
            cy = fy0 + row * step * 0.9
            dots.append('<path d="M%g,%g L%g,%g L%g,%g L%g,%g Z"/>'
                        % (cx, cy - 7, cx + 7, cy, cx, cy + 7, cx - 7, cy))
    svg.add('<g clip-path="url(#backface)" fill="#e3d0fb" opacity="0.75">%s</g>' % "".join(dots))
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="44" fill="none" stroke="%s" '
            'stroke-width="4"/>' % (fx0, fy0, fx1 - fx0, fy1 - fy0, INK))
    # the star in a round badge, lit from the upper left
    cx, cy = CARD / 2, CARD / 2 - 1
    svg.shaded([circle(cx, cy, 50)], "#fff4d6", stroke=3, offset=(-4, -4), dark="#f0d9a8")
    star = rounded_polygon(star_points(cx, cy + 3, 40, 18), 5)
    svg.shaded([path(star)], SUN, stroke=3, offset=(-3, -3), dark="#f2a922",
               highlights=[ellipse(cx - 10, cy - 8, 8, 5, -30)])
    for (sx, sy) in ((30, 30), (CARD - 30, 30), (30, CARD - 32), (CARD - 30, CARD - 32)):
        svg.shaded([circle(sx, sy, 5)], "#ffffff", stroke=2, offset=(-1.5, -1.5),
                   dark="#d8c4f7")
    svg.write("games/card_back.svg")


def main():
    substrate()
    ok_pad()
    ok_button(False)
    ok_button(True)
    task_sound_button(False)
    task_sound_button(True)
    praise_star()
    praise_star_big()
    empty_basket()
    number_card()
    sign_card()
    card_back()


if __name__ == "__main__":
    main()
