#!/usr/bin/python3
"""Shared drawing pieces of the shell pictures (splash, menus, logos, backgrounds).

Imported by the other shell_*.py generators; running it alone writes nothing.
Every picture is plain SVG text, so the output is byte-for-byte repeatable.
"""
import math
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # tools/art
SVG_ROOT = os.path.join(HERE, "svg")
FONT_BOLD = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"

# One palette for the whole game (shared with the game pictures).
SKY_TOP = "#8fd4ff"
SKY_LOW = "#dff3ff"
GRASS = "#7ccc5a"
GRASS_DARK = "#5aa83c"
WOOD = "#e0a868"
WOOD_DARK = "#b97a43"
PAPER = "#fff8e8"
PAPER_EDGE = "#f0dfbf"
SUN = "#ffd23f"
ORANGE = "#ff9f45"
CORAL = "#ff6b6b"
BLUE = "#4d96ff"
PURPLE = "#a06cff"
TEAL = "#2ec4b6"
PINK = "#ff8fc8"
INK = "#4a2c1d"
WHITE = "#ffffff"

LINE = 6  # outline of big objects
LINE_SMALL = 4  # outline of small objects


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def shade(hex_colour, factor):
    """factor < 1 darkens towards black, > 1 lightens towards white."""
    r = _rgb(hex_colour)
    if factor <= 1:
        return _hex(tuple(c * factor for c in r))
    t = factor - 1
    return _hex(tuple(c + (255 - c) * t for c in r))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def f(v):
    """Short, stable number formatting for SVG attributes."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --- Text as outlines -------------------------------------------------------------

_FONTS = {}


def _font(path):
    if path not in _FONTS:
        _FONTS[path] = TTFont(path)
    return _FONTS[path]


def text_width(text, size, font=FONT_BOLD, spacing=0.0):
    tt = _font(font)
    cmap = tt.getBestCmap()
    hmtx = tt["hmtx"]
    scale = size / tt["head"].unitsPerEm
    total = 0.0
    for i, ch in enumerate(text):
        total += hmtx[cmap[ord(ch)]][0] * scale
        if i < len(text) - 1:
            total += spacing
    return total


def glyph_paths(text, size, x, baseline, anchor="middle", font=FONT_BOLD, spacing=0.0):
    """Returns [(char, path_d, (x0, x1))] for each non-space glyph of the line.

    x is the left edge, centre or right edge of the line according to anchor.
    """
    tt = _font(font)
    cmap = tt.getBestCmap()
    gs = tt.getGlyphSet()
    hmtx = tt["hmtx"]
    scale = size / tt["head"].unitsPerEm
    width = text_width(text, size, font, spacing)
    if anchor == "middle":
        pen_x = x - width / 2
    elif anchor == "end":
        pen_x = x - width
    else:
        pen_x = x
    out = []
    for ch in text:
        name = cmap[ord(ch)]
        adv = hmtx[name][0] * scale
        if not ch.isspace():
            pen = SVGPathPen(gs, ntos=lambda v: f(v))
            tpen = TransformPen(pen, (scale, 0, 0, -scale, pen_x, baseline))
            gs[name].draw(tpen)
            out.append((ch, pen.getCommands(), (pen_x, pen_x + adv)))
        pen_x += adv + spacing
    return out


def text_path(text, size, x, baseline, anchor="middle", font=FONT_BOLD, spacing=0.0):
    return " ".join(d for _, d, _ in glyph_paths(text, size, x, baseline, anchor, font, spacing))


def ink_text(text, size, x, baseline, fill=INK, anchor="middle", stroke=None, width=0,
             spacing=0.0):
    d = text_path(text, size, x, baseline, anchor, spacing=spacing)
    if stroke:
        return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" '
                'stroke-linejoin="round" paint-order="stroke"/>' % (d, fill, stroke, f(width)))
    return '<path d="%s" fill="%s"/>' % (d, fill)


# --- Shapes -----------------------------------------------------------------------

def rrect(x, y, w, h, r, fill, stroke=INK, sw=LINE, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (
        f(x), f(y), f(w), f(h), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def circle(cx, cy, r, fill, stroke=INK, sw=LINE, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(cx), f(cy), f(r), fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw))
    return s + extra + "/>"


def path(d, fill, stroke=INK, sw=LINE, extra=""):
    s = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, f(sw))
    return s + extra + "/>"


def vgrad(gid, top, bottom, y1=0, y2=1):
    return ('<linearGradient id="%s" x1="0" y1="%s" x2="0" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, f(y1), f(y2), top, bottom))


def dgrad(gid, light, dark):
    """Light from the upper left."""
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0.55" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, light, dark))


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"


def soft_star(cx, cy, r, fill, sw=LINE_SMALL):
    return path(star_path(cx, cy, r, r * 0.5), fill, INK, sw)


def block(x, y, s, colour, digit=None, sw=LINE_SMALL, digit_size=None):
    """A counting block: a rounded cube face with a light top band and a dark numeral."""
    r = s * 0.18
    out = [rrect(x, y, s, s, r, colour, INK, sw)]
    # Highlight on the upper left, shadow band at the bottom.
    out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="%s" stroke-linecap="round" '
               'opacity="0.55"/>' % (f(x + s * 0.22), f(y + s * 0.16), f(s * 0.3),
                                     WHITE, f(s * 0.07)))
    out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="%s" stroke-linecap="round" '
               'opacity="0.35"/>' % (f(x + s * 0.2), f(y + s * 0.86), f(s * 0.6),
                                     shade(colour, 0.6), f(s * 0.06)))
    if digit is not None:
        ds = digit_size or s * 0.78
        out.append(circle(x + s / 2, y + s / 2, s * 0.33, PAPER, None))
        out.append(ink_text(str(digit), ds, x + s / 2, y + s / 2 + ds * 0.36))
    return "".join(out)


def cloud(cx, cy, w, opacity=1.0, outline=False):
    h = w * 0.42
    parts = [
        (cx - w * 0.28, cy + h * 0.1, h * 0.42),
        (cx - w * 0.05, cy - h * 0.18, h * 0.55),
        (cx + w * 0.24, cy + h * 0.02, h * 0.45),
    ]
    body = ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s"/>' % (
        f(cx - w * 0.45), f(cy), f(w * 0.9), f(h * 0.5), f(h * 0.25)))
    circles = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (f(a), f(b), f(c))
                      for a, b, c in parts)
    g = ""
    if outline:
        g += ('<g fill="%s" stroke="%s" stroke-width="%s">%s%s</g>' % (
            WHITE, INK, LINE_SMALL * 2, body, circles))
    g += '<g fill="%s">%s%s</g>' % (WHITE, body, circles)
    # Soft blue underside.
    g += ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#d4ecff"/>' % (
        f(cx - w * 0.42), f(cy + h * 0.3), f(w * 0.84), f(h * 0.18), f(h * 0.09)))
    return '<g opacity="%s">%s</g>' % (f(opacity), g)


# --- Buttons ----------------------------------------------------------------------

PRESS_SHIFT = 6
PRESS_DARKEN = 0.12


def _shape(kind, x, y, w, h, r, fill, stroke, sw, extra=""):
    if kind == "circle":
        return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
            f(x + w / 2), f(y + h / 2), f(w / 2), f(h / 2), fill,
            (' stroke="%s" stroke-width="%s"' % (stroke, f(sw))) if stroke else "", extra))
    return rrect(x, y, w, h, r, fill, stroke, sw, extra)


def button(canvas_w, canvas_h, frame, pressed, content, kind="rect", margin=8, edge=14,
           radius=48, gid="btn", card=True, card_inset=20, card_colour=PAPER):
    """A raised button filling the canvas, returned as (defs, body).

    content(ox, oy) draws the picture on the face; (ox, oy) is the face's top-left
    corner, so the picture moves with the face when the button is pushed.
    The face is canvas_w - 2*margin wide and canvas_h - 2*margin - edge high.
    """
    shift = PRESS_SHIFT if pressed else 0
    edge_now = edge - PRESS_SHIFT if pressed else edge
    x = margin
    w = canvas_w - 2 * margin
    h = canvas_h - 2 * margin - edge
    if kind == "circle":
        # Round buttons stay round: the face is as wide as it is high.
        x += (w - h) / 2
        w = h
    y = margin + shift
    light = shade(frame, 1.28)
    dark = shade(frame, 0.72)
    defs = dgrad(gid + "_face", light, frame) + dgrad(gid + "_card", WHITE, card_colour)
    out = []
    # Bottom edge: the button's thickness, the same shape lower down.
    out.append(_shape(kind, x, y + edge_now, w, h, radius, dark, INK, LINE))
    out.append(_shape(kind, x, y, w, h, radius, "url(#%s_face)" % gid, INK, LINE))
    # A soft gloss on the upper left of the frame.
    if kind == "circle":
        out.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="%s" '
                   'stroke-width="%s" stroke-linecap="round" opacity="0.6"/>' % (
                       f(x + w * 0.16), f(y + h * 0.42), f(w * 0.38), f(h * 0.38),
                       f(x + w * 0.42), f(y + h * 0.13), WHITE, f(max(4, w * 0.035))))
    else:
        out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" '
                   'stroke-width="%s" stroke-linecap="round" opacity="0.6"/>' % (
                       f(x + 9), f(y + radius + 14), f(x + 9), f(y + 9),
                       f(x + radius + 14), f(y + 9), WHITE, f(max(4, w * 0.025))))
    if card:
        ci = card_inset
        out.append(_shape(kind, x + ci, y + ci, w - 2 * ci, h - 2 * ci, max(8, radius - ci * 0.7),
                          "url(#%s_card)" % gid, INK, LINE_SMALL))
    out.append(content(x, y))
    if pressed:
        out.append('<g opacity="%s">%s%s</g>' % (
            f(PRESS_DARKEN),
            _shape(kind, x, y + edge_now, w, h, radius, "#000", "#000", LINE),
            _shape(kind, x, y, w, h, radius, "#000", "#000", LINE)))
    return defs, "".join(out)


def write_svg(rel, w, h, body, defs=""):
    full = os.path.join(SVG_ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" '
            'viewBox="0 0 %d %d">\n' % (w, h, w, h))
    if defs:
        text += "<defs>%s</defs>\n" % defs
    text += body + "\n</svg>\n"
    with open(full, "w", encoding="utf-8") as fh:
        fh.write(text)
    return full


if __name__ == "__main__":
    pass
