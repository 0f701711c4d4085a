#!/usr/bin/python3
"""The digit of each slide of the numbers section (0 to 10): a big, friendly numeral in
its own colour with the game's ink outline, drawn at the size it is shown."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, INK, ORANGE, PINK, PURPLE, SUN, TEAL, f, shade, text_path,  # noqa: E402
                       text_width, write_svg)

HEIGHT = 192  # 0.25 of the screen height at medium
SIZE = 212  # font size whose digits (and their rim) fill the height
COLOURS = {0: BLUE, 1: CORAL, 2: ORANGE, 3: SUN, 4: TEAL, 5: BLUE, 6: PURPLE, 7: PINK, 8: CORAL,
           9: TEAL, 10: ORANGE}


def digit(number):
    text = str(number)
    spacing = -6
    width = int(round(text_width(text, SIZE, spacing=spacing) + 40))
    baseline = HEIGHT - 16
    d = text_path(text, SIZE, width / 2, baseline, spacing=spacing)
    colour = COLOURS[number]
    defs = ('<linearGradient id="face" x1="0" y1="0" x2="0.4" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (shade(colour, 1.25), colour))
    body = []
    # A soft drop to the lower right, then the thick ink rim, then the face.
    body.append('<path d="%s" transform="translate(5 6)" fill="%s" stroke="%s" stroke-width="16" '
                'stroke-linejoin="round" opacity="0.25"/>' % (d, INK, INK))
    body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="14" stroke-linejoin="round"/>'
                % (d, INK, INK))
    body.append('<path d="%s" fill="url(#face)"/>' % d)
    return width, defs, "".join(body)


def main():
    for number in range(0, 11):
        width, defs, body = digit(number)
        write_svg("learn_numbers/%02d_%d.svg" % (number, number), width, HEIGHT, body, defs)


if __name__ == "__main__":
    main()
