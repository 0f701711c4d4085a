#!/usr/bin/python3
"""Small SVG toolkit shared by the game picture generators (game_*.py).

Every object is drawn the same way so that all counting things and cards look like one
set: the outline is a wide ink stroke laid *behind* the fills (so unions of shapes get one
clean outer outline), then a darker tone, then the base colour shifted towards the upper
left (which leaves a shade band on the lower right), then a soft highlight.
Run on its own it writes nothing.
"""

import colorsys
import math
import os

INK = "#4a2c1d"
PAPER = "#fff8e8"
PAPER_EDGE = "#f0dfbf"
LEAF = "#6cc24a"
STEM = "#9a6436"

SVG_ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "svg")


def _rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(hexcolour, amount=0.14):
    """The darker tone of a colour: less light, hue nudged towards warm red so that yellows
    turn golden instead of muddy."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(hexcolour))
    if 0.08 < h < 0.20:
        h -= 0.03
    l = max(0.0, l - amount)
    s = min(1.0, s * 1.05)
    return _hex(colorsys.hls_to_rgb(h, l, s))


def darker(hexcolour, factor=0.88):
    """Plain multiplicative darkening (pressed buttons are about 12 % darker)."""
    return _hex(tuple(c * factor for c in _rgb(hexcolour)))


def lighter(hexcolour, t=0.5):
    return mix(hexcolour, "#ffffff", t)


class Svg:
    """Collects defs and body of one picture; ids are unique within the picture."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next = 0

    def new_id(self, prefix="c"):
        self._next += 1
        return "%s%d" % (prefix, self._next)

    def add(self, text):
        self.body.append(text)

    def define(self, text):
        self.defs.append(text)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" '
                'viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    def write(self, relpath):
        path = os.path.join(SVG_ROOT, relpath)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = self.text()
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != data:
            with open(path, "w", encoding="utf-8") as f:
                f.write(data)
        return path

    def shaded(self, shapes, base, stroke=4, offset=(-5, -5), dark=None, highlights=(),
               extra=()):
        """One solid body made of the union of `shapes` (SVG elements without fill).

        highlights: SVG elements drawn in a light tint, clipped to the body.
        extra: SVG elements (with their own fill) drawn inside the clip, above the base,
        e.g. spots or stripes.
        """
        cid = self.new_id()
        union = "".join(shapes)
        self.define('<clipPath id="%s">%s</clipPath>' % (cid, union))
        dark = dark or shade(base)
        out = []
        if stroke:
            out.append('<g fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</g>'
                       % (INK, INK, stroke * 2, union))
        out.append('<g fill="%s">%s</g>' % (dark, union))
        out.append('<g clip-path="url(#%s)">' % cid)
        out.append('<g fill="%s" transform="translate(%g,%g)">%s</g>'
                   % (base, offset[0], offset[1], union))
        out.extend(extra)
        if highlights:
            out.append('<g fill="#ffffff" opacity="0.55">%s</g>' % "".join(highlights))
        out.append("</g>")
        self.add("".join(out))

    def stroked_line(self, d, colour, width, stroke=4, light=None):
        """A thick rounded line (stems, snowflake arms) with an ink outline."""
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" '
                 'stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK, width + stroke * 2))
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" '
                 'stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, width))
        if light:
            self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%g" '
                     'stroke-linecap="round" stroke-linejoin="round" transform="translate(-1.2,-1.2)" '
                     'opacity="0.8"/>' % (d, light, max(1.0, width * 0.35)))


def path(d):
    return '<path d="%s"/>' % d


def circle(cx, cy, r):
    return '<circle cx="%g" cy="%g" r="%g"/>' % (cx, cy, r)


def ellipse(cx, cy, rx, ry, angle=0):
    t = ' transform="rotate(%g %g %g)"' % (angle, cx, cy) if angle else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, t)


def rounded_polygon(points, radius):
    """Closed path through `points` with every corner rounded by a quadratic curve."""
    n = len(points)
    cmds = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        d01 = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        d12 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        r = min(radius, d01 / 2, d12 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * r / d01, p1[1] + (p0[1] - p1[1]) * r / d01)
        b = (p1[0] + (p2[0] - p1[0]) * r / d12, p1[1] + (p2[1] - p1[1]) * r / d12)
        cmds.append(("M" if i == 0 else "L") + "%.2f,%.2f" % a)
        cmds.append("Q%.2f,%.2f %.2f,%.2f" % (p1[0], p1[1], b[0], b[1]))
    return " ".join(cmds) + " Z"


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


if __name__ == "__main__":
    pass
