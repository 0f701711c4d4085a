#!/usr/bin/python3
"""Pictures of the pull-out menu in the top-left corner of the play screens.

The panel is a quarter disc whose square corner is the screen's corner; its three
buttons sit on an arc at about 0.81 of its radius (sound, home, language from the top
edge round to the left edge). Closed, only the part under the corner tab is on screen.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, INK, LINE, LINE_SMALL, PAPER, PAPER_EDGE, SUN,  # noqa: E402
                       TEAL, WHITE, WOOD, WOOD_DARK, button, circle, f, path, rrect, shade,
                       write_svg)
from shell_menu import LANGUAGES, lang_button  # noqa: E402

PANEL = 380
# Button centres as fractions of the panel (from its top-left corner, y down).
SPOTS = [(0.77, 0.28, 56), (0.55, 0.58, 54), (0.25, 0.78, 54)]
HOME_FRAME = CORAL
SOUND_FRAME = TEAL


def panel_background():
    s = PANEL
    r = s - 14  # radius round the corner point (-8, -8), leaving room for the rim
    o = -8
    defs = ('<radialGradient id="pg" cx="0" cy="0" r="1" gradientUnits="objectBoundingBox">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</radialGradient>' % (shade(WOOD, 1.15), WOOD))

    def quarter(rad, fill, stroke=INK, sw=LINE, dy=0):
        d = "M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % tuple(f(v) for v in (
            o, o + dy, o + rad, o + dy, rad, rad, o, o + rad + dy))
        return path(d, fill, stroke, sw)

    out = []
    # Thickness of the board: a darker copy a little lower.
    out.append(quarter(r - 4, WOOD_DARK, dy=8))
    out.append(quarter(r - 4, "url(#pg)"))
    # Tree-ring grain, centred on the corner.
    for rad in (90, 150, 210):
        out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="3" '
                   'stroke-linecap="round" opacity="0.45"/>' % (
                       f(o + rad), f(o), f(rad), f(rad), f(o), f(o + rad), WOOD_DARK))
    # A lighter groove along the rim, like a turned edge.
    out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="5" '
               'stroke-linecap="round" opacity="0.5"/>' % (
                   f(o + r - 16), f(o + 4), f(r - 16), f(r - 16), f(o + 4), f(o + r - 16),
                   WHITE))
    # Round sockets the buttons sit in.
    for fx, fy, rad in SPOTS:
        cx, cy = fx * s, fy * s
        out.append(circle(cx, cy + 3, rad, shade(WOOD_DARK, 0.92), INK, LINE_SMALL))
        out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" '
                   'stroke-width="4" opacity="0.35"/>' % (
                       f(cx - rad + 6), f(cy + 3), f(rad - 6), f(rad - 6), f(cx + rad - 6),
                       f(cy + 3), INK))
    return defs, "".join(out)


def arrow_back():
    s = 150
    defs = ('<linearGradient id="tg" x1="0" y1="0" x2="0.6" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (shade(SUN, 1.2), shade(SUN, 0.95)))

    def tab(dy, fill):
        d = "M-8 %s H%s V%s Q%s %s %s %s H-8 Z" % tuple(f(v) for v in (
            -8 + dy, 138, 70 + dy, 138, 134 + dy, 74, 134 + dy))
        return path(d, fill, INK, LINE)

    out = [tab(8, shade(SUN, 0.7)), tab(0, "url(#tg)")]
    out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="5" '
               'stroke-linecap="round" opacity="0.6"/>' % (
                   f(126), f(18), f(126), f(70), f(104), f(104), WHITE))
    # A soft dimple under the arrow.
    out.append(circle(68, 68, 46, shade(SUN, 0.88), None))
    out.append(circle(68, 68, 46, "none", shade(SUN, 0.7), 3))
    return s, defs, "".join(out)


def arrow():
    """A chunky arrow to the lower right: "pull me out". Opened, it turns to the corner."""
    s = 80
    c = s / 2
    # Drawn pointing right, then turned by 45 degrees.
    d = ("M{a} {b} H{c1} V{d} L{e} {m} L{c1} {g} V{h} H{a} Z").format(
        a=f(c - 26), b=f(c - 9), c1=f(c + 4), d=f(c - 24), e=f(c + 30), m=f(c),
        g=f(c + 24), h=f(c + 9))
    out = ['<g transform="rotate(45 %s %s)">' % (f(c), f(c))]
    out.append('<g transform="translate(0 3)" opacity="0.25">%s</g>' % path(d, INK, INK, LINE))
    out.append(path(d, PAPER, INK, LINE))
    out.append('<path d="M%s %s H%s" stroke="%s" stroke-width="4" stroke-linecap="round" '
               'opacity="0.9"/>' % (f(c - 20), f(c - 4), f(c + 2), WHITE))
    out.append('<path d="M%s %s H%s" stroke="%s" stroke-width="4" stroke-linecap="round" '
               'opacity="0.5"/>' % (f(c - 20), f(c + 5), f(c + 4), PAPER_EDGE))
    out.append("</g>")
    return s, "".join(out)


def speaker(cx, cy, k, on):
    """A loudspeaker drawn for a face of 98 across, k scales it."""
    out = ['<g transform="translate(%s %s) scale(%s)">' % (f(cx), f(cy), "%.4f" % k)]
    body = "M-30 -11 H-17 L2 -28 V28 L-17 11 H-30 Z"
    out.append(path(body, BLUE, INK, LINE_SMALL))
    out.append('<path d="M-25 -5 V3" stroke="%s" stroke-width="4" stroke-linecap="round" '
               'opacity="0.6"/>' % WHITE)
    if on:
        for rad, w in ((14, 6), (26, 6)):
            out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" '
                       'stroke-width="%s" stroke-linecap="round"/>' % (
                           f(8 + rad * math.cos(math.radians(-45))),
                           f(rad * math.sin(math.radians(-45))), f(rad), f(rad),
                           f(8 + rad * math.cos(math.radians(45))),
                           f(rad * math.sin(math.radians(45))), INK, f(w)))
    else:
        # A cross where the sound waves would be.
        for sx in (1, -1):
            out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="7" '
                       'stroke-linecap="round"/>' % (f(12), f(-12 * sx), f(34), f(12 * sx), INK))
    out.append("</g>")
    return "".join(out)


def note(cx, cy, k, colour):
    """A quaver, drawn for a knob of 48 across; k scales it."""
    out = ['<g transform="translate(%s %s) scale(%s)">' % (f(cx), f(cy), "%.4f" % k)]
    out.append('<ellipse cx="-5" cy="9" rx="8" ry="6" transform="rotate(-20 -5 9)" fill="%s"/>' % colour)
    out.append('<path d="M2 8 V-14" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % colour)
    out.append('<path d="M2 -14 Q12 -10 12 -1" fill="none" stroke="%s" stroke-width="4" '
               'stroke-linecap="round"/>' % colour)
    out.append("</g>")
    return "".join(out)


def sound_button(on):
    """A switch, not a speaker: the replay-the-task button beside it is the speaker. On, the
    track is teal with the knob to the right showing a note; off, the track is grey with the
    knob to the left and its note struck through."""
    size = 120
    top, height, left, right = 30, 62, 8, 112
    r = height / 2
    track = TEAL if on else "#b9b2aa"
    defs = ('<linearGradient id="swt" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (shade(track, 0.8), shade(track, 1.12)))
    out = []
    # the track, sunk into the panel: darker above, with the house's ink outline
    out.append(rrect(left, top, right - left, height, r, "url(#swt)", INK, LINE))
    out.append('<path d="M%s %s H%s" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.25"/>'
               % (f(left + r), f(top + 9), f(right - r), INK))
    # the knob, raised: a drop edge below, a light face, the note
    kx = right - r if on else left + r
    ky = top + r
    kr = r - 6
    out.append(circle(kx, ky + 5, kr, shade(PAPER, 0.8), INK, LINE))
    out.append(circle(kx, ky, kr, WHITE, INK, LINE))
    out.append(note(kx + 1, ky, 1.0, INK if on else shade(INK, 1.9)))
    if not on:
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                   % (f(kx - 15), f(ky - 15), f(kx + 15), f(ky + 15), CORAL))
    return defs, "".join(out)


def house(cx, cy, k):
    """A house drawn for a face of 98 across."""
    out = ['<g transform="translate(%s %s) scale(%s)">' % (f(cx), f(cy), "%.4f" % k)]
    out.append(rrect(14, -30, 10, 22, 2, CORAL, INK, LINE_SMALL))  # chimney
    out.append(rrect(-22, -6, 44, 34, 5, SUN, INK, LINE_SMALL))  # walls
    out.append(rrect(-7, 8, 14, 20, 4, shade(CORAL, 0.85), INK, LINE_SMALL))  # door
    out.append(circle(3, 19, 1.8, INK, None))
    roof = "M-32 -2 L0 -30 L32 -2"
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
               'stroke-linecap="round"/>' % (roof, INK, f(12 + 2 * LINE_SMALL)))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linejoin="round" '
               'stroke-linecap="round"/>' % (roof, CORAL))
    out.append('<path d="M-22 -6 L-3 -23" stroke="%s" stroke-width="3" stroke-linecap="round" '
               'opacity="0.6"/>' % WHITE)
    out.append("</g>")
    return "".join(out)


def home_button():
    size, margin, edge = 160, 6, 12

    def content(ox, oy):
        d = size - 2 * margin - edge
        return house(ox + d / 2, oy + d / 2 + 5, d / 98.0 * 0.95)
    return button(size, size, HOME_FRAME, False, content, kind="circle", margin=margin, edge=edge,
                  gid="home", card_inset=15)


def main():
    defs, body = panel_background()
    write_svg("gamemenu/panel_background.svg", PANEL, PANEL, body, defs)
    s, defs, body = arrow_back()
    write_svg("gamemenu/arrow_back.svg", s, s, body, defs)
    s, body = arrow()
    write_svg("gamemenu/arrow.svg", s, s, body)
    for on, name in ((True, "panel_sound_bigger_canvas"), (False, "panel_no_sound_bigger_canvas")):
        defs, body = sound_button(on)
        write_svg("gamemenu/%s.svg" % name, 120, 120, body, defs)
    defs, body = home_button()
    write_svg("gamemenu/panel_home_bigger_canvas.svg", 160, 160, body, defs)
    names = {"en": "bar_language-eng", "ru": "bar_language-ru"}
    for letters, frame, key in LANGUAGES:
        defs, body = lang_button(letters, frame, False, gid="bl", size=160, margin=6, edge=12)
        write_svg("gamemenu/%s.svg" % names[key], 160, 160, body, defs)


if __name__ == "__main__":
    main()
