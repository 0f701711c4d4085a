#!/usr/bin/env bash
# What a child and a grown-up see, measured on shots of the real program in both languages on
# three screens: the two-digit numbers' quick links read at 3:1 or more with larger figures, and
# the lit one stands out; the connect-the-dots numbers are dark on their dots, the dots 48 px
# across and the numbers twice their old height on the smallest screen; the games' captions are
# dark and a third taller than the old grey ones. Contrast is the WCAG ratio of a text's darkest
# pixel to the colour most common round it.
# Usage: readable_figures.sh <count-along>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" exec /usr/bin/python3 - "$1" "$work" <<'PY'
import collections, os, struct, subprocess, sys, zlib
from scene_tree import point, read as nodes

program, work = sys.argv[1:3]
SCREENS = ((800, 480), (1280, 768), (1800, 768))
SMALL = (800, 480)
failures = []


def run(lines, lang, size, epoch=1700000000):
    script = os.path.join(work, "s.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([program, "--headless", "--size", "%dx%d" % size, "--lang", lang, "--epoch", str(epoch),
                    "--script", script], check=True, env=dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data")))


def read_png(path):
    """(width, height, rows of (r, g, b) tuples, top row first) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "%s: not 8-bit RGB(A)" % path
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def luminance(c):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(c[0]) + 0.7152 * channel(c[1]) + 0.0722 * channel(c[2])


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def region(shot, size, box):
    """The pixels of a world box (lower-left origin) of the shot."""
    width, height, rows = shot
    x0, x1 = max(0, int(box[0])), min(width, int(box[0] + box[2] + 0.999))
    top, bottom = max(0, int(size[1] - box[1] - box[3])), min(height, int(size[1] - box[1] + 0.999))
    return [row[x0:x1] for row in rows[top:bottom]]


def commonest(pixels):
    return collections.Counter(p for row in pixels for p in row).most_common(1)[0][0]


def lightest_ground(pixels):
    """The ground of dark text on a light strip with a gradient: the pixel at the 90th
    percentile of lightness."""
    ordered = sorted((p for row in pixels for p in row), key=luminance)
    return ordered[int(0.9 * (len(ordered) - 1))]


def middle_rows(box, share=0.7):
    """The middle share of a world box's height: a text's glyphs without what it touches above and below."""
    cut = (1 - share) / 2 * box[3]
    return (box[0], box[1] + cut, box[2], box[3] - 2 * cut)


def ink(pixels, common=None, best=None):
    """(contrast of the darkest pixel to the ground, the commonest colour unless given, and the
    height in px of the rows that carry ink of at least half that contrast, or of best's)."""
    common = common or commonest(pixels)
    darkest = min((p for row in pixels for p in row), key=luminance)
    best = best or contrast(darkest, common)
    limit = 1 + (best - 1) / 2
    inked = [i for i, row in enumerate(pixels) if any(contrast(p, common) >= limit for p in row)]
    return best, (inked[-1] - inked[0] + 1) if inked else 0


def menu_buttons(size):
    run(["3.5 tree %s/menu.json" % work, "3.6 quit"], "en", size)
    s, found = nodes(os.path.join(work, "menu.json"))
    return {n.get("picture"): point(s, n["box"]) for n in found if n["class"] == "ImageButton"}


# The rotation is random: a start of the clock whose first game is each one measured.
buttons = menu_buttons((1280, 768))
START = ["3.5 tap " + buttons["menu/main_button_3.png"]]
epochs = {}
for epoch in range(1700000000, 1700000200):
    run(START + ["5.8 tree %s/first.json" % work, "5.9 quit"], "en", (1280, 768), epoch)
    classes = {n["class"] for n in nodes(os.path.join(work, "first.json"))[1]}
    for game in ("ConnectDotsGame", "CalculateThings"):
        if game in classes:
            epochs.setdefault(game, epoch)
    if len(epochs) == 2:
        break

for size in SCREENS:
    buttons = menu_buttons(size)
    for lang in ("en", "ru"):
        label = "%dx%d %s" % (size[0], size[1], lang)
        # Two-digit numbers: the strip of quick links.
        run(["3.5 tap " + buttons["menu/main_button_1.png"], "4.3 tap " + buttons["menu/main_button_1_3.png"],
             "6 tree %s/big.json" % work, "6 shot %s/big.png" % work, "6.1 quit"], lang, size)
        s, found = nodes(os.path.join(work, "big.json"))
        shot = read_png(os.path.join(work, "big.png"))
        links = [n for n in found if n["class"] == "Label" and n.get("text", "").isdigit() and n["box"][1] < 0.1 * s[1]]
        if len(links) != 9:
            failures.append("%s: %d quick links found" % (label, len(links)))
        lit, figures = [], collections.defaultdict(list)
        for n in links:
            ground = lightest_ground(region(shot, s, n["box"]))
            ratio, _ = ink(region(shot, s, middle_rows(n["box"])), ground)
            height = ink(region(shot, s, n["box"]), ground, ratio)[1]
            if ratio < 3:
                failures.append("%s: the link %s reads at %.2f:1 on its strip" % (label, n["text"], ratio))
            # The pale links before were 21 px tall here.
            if size == SMALL and height < 24:
                failures.append("%s: the link %s is %d px tall" % (label, n["text"], height))
            lit.append((ratio, n["box"][3], n["text"]))
            figures["link contrast"].append(ratio)
            figures["link px"].append(height)
        lit.sort(reverse=True)
        if lit and not (lit[0][0] > lit[1][0] and lit[0][1] > lit[1][1]):
            failures.append("%s: no link stands out as lit: %s" % (label, lit[:3]))

        # Count the things: the caption.
        run(START + ["5.8 tree %s/count.json" % work, "5.8 shot %s/count.png" % work, "5.9 quit"], lang, size,
            epochs.get("CalculateThings", 1700000000))
        s, found = nodes(os.path.join(work, "count.json"))
        shot = read_png(os.path.join(work, "count.png"))
        captions = [n for n in found if n["class"] == "Label" and n.get("text") and not n["text"].isdigit()]
        if not captions:
            failures.append("%s: no caption" % label)
        for n in captions:
            ratio, height = ink(region(shot, s, n["box"]))
            figures["caption contrast"].append(ratio)
            figures["caption px"].append(height)
            if ratio < 7:
                failures.append("%s: the caption reads at %.2f:1" % (label, ratio))
            # The grey caption before spanned 19 px here; about a third more is wanted.
            if size == SMALL and height < 25:
                failures.append("%s: the caption is %d px tall" % (label, height))

        # Connect the dots: numbers on their dots.
        run(START + ["5.8 tree %s/dots.json" % work, "5.8 shot %s/dots.png" % work, "5.9 quit"], lang, size,
            epochs.get("ConnectDotsGame", 1700000000))
        s, found = nodes(os.path.join(work, "dots.json"))
        width, height, rows = shot = read_png(os.path.join(work, "dots.png"))
        dots = [n for n in found if n["class"] == "ConnectDotsPoint"]
        if not dots:
            failures.append("%s: no dots" % label)
        yellow = (239, 228, 89)
        across = []
        for n in dots:
            text = [c for c in n.get("children", []) if c["class"] == "Label"][0]
            cx, cy = text["box"][0] + text["box"][2] / 2, text["box"][1] + text["box"][3] / 2  # the dot's middle
            reach = 0.08 * size[1]
            window = region(shot, s, (cx - reach, cy - reach, 2 * reach, 2 * reach))
            xs = [x for row in window for x, p in enumerate(row) if sum(abs(a - b) for a, b in zip(p, yellow)) < 40]
            ys = [y for y, row in enumerate(window) if any(sum(abs(a - b) for a, b in zip(p, yellow)) < 40 for p in row)]
            diameter = min(max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else 0
            across.append(diameter)
            # The number inside the dot's inner part, clear of its outline.
            inner = 0.4 * diameter
            ratio, tall = ink(region(shot, s, (cx - inner, cy - inner, 2 * inner, 2 * inner)))
            figures["dot number contrast"].append(ratio)
            figures["dot number px"].append(tall)
            if ratio < 4.5:
                failures.append("%s: dot %s reads at %.2f:1" % (label, text.get("text"), ratio))
            # The thin red numbers before were 18 px tall here.
            if size == SMALL and tall < 28:
                failures.append("%s: the number of dot %s is %d px tall" % (label, text.get("text"), tall))
        across.sort()
        figures["dot px"] = across
        if size == SMALL and across and across[len(across) // 2] < 48:
            failures.append("%s: the dots are %d px across" % (label, across[len(across) // 2]))
        print("%-16s %s" % (label, ", ".join("%s %s" % (k, ("%.1f-%.1f" % (min(v), max(v))) if v else "-")
                                            for k, v in sorted(figures.items()))))

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("links, captions and dot numbers are readable and large enough on every screen in both languages")
PY
