#!/usr/bin/python3
"""Title logos (English, Russian) shown over the splash, and the small emblem of the
about screen. All letters are Andika Bold outlines, so no font is needed at run time."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))  # the helpers
from shell_kit import (BLUE, CORAL, INK, LINE, ORANGE, PAPER, PINK, PURPLE, SUN,  # noqa: E402
                       TEAL, WHITE, block, f, glyph_paths, shade, soft_star, write_svg)

LETTER_COLOURS = [CORAL, ORANGE, SUN, TEAL, BLUE, PURPLE, PINK]
STICKER = 26  # the light rim round the letters, so the title reads on any sky


def letter_defs():
    out = []
    for i, c in enumerate(LETTER_COLOURS):
        out.append('<linearGradient id="lg%d" x1="0" y1="0" x2="0" y2="1">'
                   '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></linearGradient>' % (
                       i, shade(c, 1.3), c, shade(c, 0.9)))
    return "".join(out)


def title_line(text, size, cx, baseline, colour_start, tilt=3.0):
    """One line of playful letters: alternately tilted, each in its own colour.

    Returns (sticker, letters): the sticker rim goes under every line at once, so two lines
    share one rim.
    """
    glyphs = glyph_paths(text, size, cx, baseline, "middle", spacing=size * 0.02)
    rim, shadow, body = [], [], []
    k = colour_start
    for i, (ch, d, (x0, x1)) in enumerate(glyphs):
        mx = (x0 + x1) / 2
        my = baseline - size * 0.3
        rot = tilt if i % 2 == 0 else -tilt
        lift = -size * 0.02 if i % 2 == 0 else size * 0.015
        tr = 'transform="translate(0 %s) rotate(%s %s %s)"' % (f(lift), f(rot), f(mx), f(my))
        rim.append('<path %s d="%s"/>' % (tr, d))
        # The glyphs are built of overlapping strokes: the outline is drawn under the
        # fill (twice as wide), so only its outer half shows and the joins stay clean.
        body.append('<path %s d="%s" fill="url(#lg%d)" stroke="%s" stroke-width="%s" '
                    'stroke-linejoin="round" paint-order="stroke"/>' % (
                        tr, d, k % len(LETTER_COLOURS), INK, 2 * LINE))
        k += 1
    sticker = ('<g fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</g>' % (
        PAPER, PAPER, STICKER, "".join(rim)))
    shadow = ('<g transform="translate(0 7)" fill="%s" stroke="%s" stroke-width="%s" '
              'stroke-linejoin="round" opacity="0.22">%s</g>' % (
                  INK, INK, STICKER, "".join(rim)))
    edge = ('<g fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</g>' % (
        INK, STICKER + 5, "".join(rim)))
    return shadow + edge + sticker, "".join(body), k


def blocks_staircase(x, bottom, s):
    """Three counting blocks stacked as steps 1, 2, 3: a little ladder of numbers."""
    out = []
    cols = [(TEAL, 1), (BLUE, 2), (PURPLE, 3)]
    for c, (colour, n) in enumerate(cols):
        for k in range(n):
            top = k == n - 1
            out.append(block(x + c * (s + 6), bottom - (k + 1) * (s + 4), s, colour,
                             n if top else None))
    return "".join(out)


def title_logo(lines, name, stair, stars):
    w, h = 900, 380
    defs = letter_defs()
    under, over = [], []
    k = 0
    for text, size, cx, baseline in lines:
        a, b, k = title_line(text, size, cx, baseline, k)
        under.append(a)
        over.append(b)
    deco = [blocks_staircase(*stair)]
    for x, y, r, c in stars:
        deco.append(soft_star(x, y, r, c, LINE - 1 if r > 30 else 4))
    body = "".join(under) + "".join(deco) + "".join(over)
    write_svg("splashscreen/%s.svg" % name, w, h, body, defs)


def emblem(words, size, name):
    """The about screen's emblem: the number ladder and the name, in ink and blue, one
    for each language, as the splash has."""
    w, h = 420, 200
    out = []
    s = 44
    light = [shade(BLUE, 1.35), shade(BLUE, 1.12), BLUE]
    for c in range(3):
        n = c + 1
        for k in range(n):
            x = 22 + c * (s + 5)
            y = 178 - (k + 1) * (s + 4)
            out.append(block(x, y, s, light[c], n if k == n - 1 else None))
    right = 178
    for text, baseline, colour in ((words[0], 96, INK), (words[1], 168, BLUE)):
        for _, d, (x0, x1) in glyph_paths(text, size, 178, baseline, "start"):
            right = max(right, x1)
            out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2" '
                       'stroke-linejoin="round"/>' % (d, colour, colour))
    assert right <= w - 4, "the emblem's name runs off the picture: %s" % name
    out.append('<path d="M178 116 H%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
        f(max(178 + 200, right)), INK))
    write_svg("logo/%s.svg" % name, w, h, "".join(out))


def about_card():
    """The light card the about text stands on, so no hill line runs through the words;
    drawn at medium for the text's size, stretched a little by the screen to fit it."""
    w, h = 760, 380
    m = 14
    out = ['<rect x="%s" y="%s" width="%s" height="%s" rx="36" fill="%s" opacity="0.18"/>'
           % (f(m + 4), f(m + 10), f(w - 2 * m), f(h - 2 * m), INK)]
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="36" fill="%s" stroke="%s" stroke-width="%s"/>'
               % (f(m), f(m), f(w - 2 * m), f(h - 2 * m), PAPER, INK, f(LINE - 1)))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="26" fill="none" stroke="%s" stroke-width="3" '
               'stroke-dasharray="12 10" opacity="0.5"/>' % (f(m + 16), f(m + 16), f(w - 2 * m - 32),
                                                               f(h - 2 * m - 32), shade(PAPER, 0.85)))
    write_svg("logo/about_card.svg", w, h, "".join(out))


def main():
    title_logo([("Count", 170, 330, 160), ("Along", 170, 540, 318)], "logo_en",
               (632, 172, 50), [(130, 262, 44, SUN), (64, 196, 20, PINK), (836, 300, 22, ORANGE)])
    title_logo([("Считаем", 150, 350, 160), ("вместе", 150, 530, 318)], "logo_ru",
               (712, 172, 48), [(130, 270, 44, SUN), (64, 206, 20, PINK), (852, 300, 22, ORANGE)])
    emblem(("Count", "Along"), 70, "vela_black_blue")
    emblem(("Считаем", "вместе"), 52, "vela_black_blue_ru")
    about_card()


if __name__ == "__main__":
    main()
