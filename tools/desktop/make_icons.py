#!/usr/bin/python3
"""The program's icon for desktop menus: the number ladder of the logo (blocks 1, 2, 3)
on a tile of the game's sky and grass, as an SVG and as PNGs at the hicolor theme's sizes.

    tools/desktop/make_icons.py [--out DIR] [--check]

Writes DIR/hicolor/scalable/apps/count-along.svg and DIR/hicolor/NxN/apps/count-along.png
(DIR defaults to desktop/icons). --check makes them in a temporary folder and fails when
they differ from the committed ones.
"""
import argparse
import filecmp
import io
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tools", "art", "lib"))
from shell_kit import (BLUE, GRASS, GRASS_DARK, INK, PURPLE, SKY_LOW, SKY_TOP, SUN, TEAL,  # noqa: E402
                       block, circle, f, rrect, vgrad)

from PIL import Image  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
NAME = "count-along"


def icon_svg():
    w = h = 256
    defs = vgrad("sky", SKY_TOP, SKY_LOW) + vgrad("grass", GRASS, GRASS_DARK)
    out = ['<clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="52"/></clipPath>']
    out.append('<g clip-path="url(#tile)">')
    out.append('<rect x="0" y="0" width="256" height="256" fill="url(#sky)"/>')
    out.append(circle(66, 66, 28, SUN, INK, 5))
    out.append('<path d="M0 196 Q64 178 128 190 T256 186 V256 H0 Z" fill="url(#grass)"/>')
    out.append('</g>')
    out.append(rrect(8, 8, 240, 240, 52, "none", INK, 8))
    # The ladder: one block, then two, then three, each column topped by its number.
    s, gap = 54, 6
    x0, bottom = 34, 214
    for c, colour in enumerate((TEAL, BLUE, PURPLE)):
        n = c + 1
        for k in range(n):
            x = x0 + c * (s + gap)
            y = bottom - (k + 1) * (s + 4)
            out.append(block(x, y, s, colour, n if k == n - 1 else None, sw=5))
    body = "".join(out)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def clean_png(raw):
    """Bytes that depend only on the pixels, whatever the renderer's metadata."""
    img = Image.open(io.BytesIO(raw)).convert("RGBA")
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    return out.getvalue()


def build(out):
    scalable = os.path.join(out, "hicolor", "scalable", "apps", NAME + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    with open(scalable, "w", encoding="utf-8") as fh:
        fh.write(icon_svg())
    for size in SIZES:
        png = os.path.join(out, "hicolor", "%dx%d" % (size, size), "apps", NAME + ".png")
        os.makedirs(os.path.dirname(png), exist_ok=True)
        raw = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-f", "png", scalable],
                             check=True, capture_output=True).stdout
        with open(png, "wb") as fh:
            fh.write(clean_png(raw))


def differences(a, b):
    found = []
    for base, _, files in os.walk(a):
        for name in files:
            rel = os.path.relpath(os.path.join(base, name), a)
            other = os.path.join(b, rel)
            if not os.path.isfile(other) or not filecmp.cmp(os.path.join(a, rel), other, shallow=False):
                found.append(rel)
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "desktop", "icons"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if not args.check:
        build(args.out)
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        build(tmp)
        changed = differences(tmp, args.out)
    for rel in changed:
        print("icon differs from its source: desktop/icons/%s" % rel)
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main())
