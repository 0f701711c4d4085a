"""Bitmap fonts (text .fnt + one PNG page) baked from Andika for both asset sets."""

import os

from PIL import Image, ImageDraw, ImageFont

from . import pngfile
from .common import AssetError, code_hash, TOOL_VERSION, file_bytes, sha256

ANDIKA_REGULAR = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"
ANDIKA_BOLD = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
SMALL_FACTOR = 1.6
CODE = sha256(code_hash(__file__), file_bytes(pngfile.__file__))

ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
CYRILLIC = "".join(chr(c) for c in range(0x410, 0x450)) + "Ёё"
EXTRA = "«»—…№–“”„’"
TEXT_CHARSET = ASCII + CYRILLIC + EXTRA
# The card font shows numbers and the signs of sums and comparisons.
CARD_CHARSET = " 0123456789<>=+-?.,:()×÷−"

# name, font file, size at medium, fill, outline colour or None, outline width at medium, charset,
# whether the string tables' characters must be present.
FONTS = (
    ("font", ANDIKA_BOLD, 140, (74, 46, 31), None, 0, CARD_CHARSET, False),
    ("common_48", ANDIKA_REGULAR, 48, (58, 42, 32), None, 0, TEXT_CHARSET, True),
    ("common_48_gray", ANDIKA_REGULAR, 48, (118, 112, 108), None, 0, TEXT_CHARSET, True),
    ("common_48_red", ANDIKA_REGULAR, 48, (206, 44, 40), None, 0, TEXT_CHARSET, True),
    # The games' captions: as dark and heavy as the numbers on the cards, a third larger than
    # the grey text they replace.
    ("caption", ANDIKA_BOLD, 47, (74, 46, 31), None, 0, TEXT_CHARSET, True),
    # The two-digit numbers' quick links: the slides' bold numerals on a line no taller than
    # the digits, so a link centred in the strip has its digits centred there.
    ("link", ANDIKA_BOLD, 64, (74, 46, 31), None, 0, "0123456789", False),
    ("about_title_en", ANDIKA_BOLD, 96, (240, 128, 34), (90, 56, 32), 3, TEXT_CHARSET, True),
    ("about_title_ru", ANDIKA_BOLD, 96, (240, 128, 34), (90, 56, 32), 3, TEXT_CHARSET, True),
)

# Extra room on both sides of every glyph, as a fraction of the size. Cards fit their label
# into 90 % of the card, frame included; without it two-digit numbers run onto the frame.
SIDE_BEARING = {"font": 0.11}
# Fonts whose line is exactly as tall as their glyphs (no room kept for other letters).
TIGHT_LINE = {"link"}

ATLAS_WIDTHS = (256, 512, 1024, 2048)
SPACING = 2  # transparent pixels between glyphs, so filtering never bleeds a neighbour in


def font_path_for(name):
    if name == "font":
        return "font/font.fnt"
    return "font/%s/font.fnt" % name


def cmap_of(path):
    from fontTools.ttLib import TTFont
    return TTFont(path)["cmap"].getBestCmap()


def kerning_pairs(path, chars):
    """Pair kerning from the font's GPOS 'kern' feature, in font units."""
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    cmap = font.getBestCmap()
    glyph_to_chars = {}
    for ch in chars:
        g = cmap.get(ord(ch))
        if g is not None:
            glyph_to_chars.setdefault(g, []).append(ch)
    units = font["head"].unitsPerEm
    pairs = {}
    if "GPOS" not in font or not font["GPOS"].table.FeatureList:
        return {}, units
    gpos = font["GPOS"].table
    lookups = set()
    for rec in gpos.FeatureList.FeatureRecord:
        if rec.FeatureTag == "kern":
            lookups.update(rec.Feature.LookupListIndex)
    for index in sorted(lookups):
        lookup = gpos.LookupList.Lookup[index]
        for sub in lookup.SubTable:
            if lookup.LookupType == 9:
                sub = sub.ExtSubTable
            if getattr(sub, "LookupType", 2) != 2 or not hasattr(sub, "Format"):
                continue
            firsts = [g for g in sub.Coverage.glyphs if g in glyph_to_chars]
            if sub.Format == 1:
                for i, g1 in enumerate(sub.Coverage.glyphs):
                    if g1 not in glyph_to_chars:
                        continue
                    for rec in sub.PairSet[i].PairValueRecord:
                        if rec.SecondGlyph in glyph_to_chars and rec.Value1 is not None:
                            amount = getattr(rec.Value1, "XAdvance", 0) or 0
                            if amount:
                                pairs.setdefault((g1, rec.SecondGlyph), amount)
            elif sub.Format == 2:
                class1 = sub.ClassDef1.classDefs
                class2 = sub.ClassDef2.classDefs
                for g1 in firsts:
                    c1 = class1.get(g1, 0)
                    for g2 in glyph_to_chars:
                        c2 = class2.get(g2, 0)
                        value = sub.Class1Record[c1].Class2Record[c2].Value1
                        amount = (getattr(value, "XAdvance", 0) or 0) if value is not None else 0
                        if amount:
                            pairs.setdefault((g1, g2), amount)
    result = {}
    for (g1, g2), amount in pairs.items():
        for a in glyph_to_chars[g1]:
            for b in glyph_to_chars[g2]:
                result[(a, b)] = amount
    return result, units


def render_font(name, path, size, fill, outline, outline_width, charset):
    font = ImageFont.truetype(path, size, layout_engine=ImageFont.Layout.BASIC)
    bearing = int(round(SIDE_BEARING.get(name, 0) * size))
    glyphs = []
    for ch in sorted(set(charset), key=ord):
        left, top, right, bottom = font.getbbox(ch, anchor="ls", stroke_width=outline_width)
        advance = int(round(font.getlength(ch))) + 2 * bearing
        if right <= left or bottom <= top:
            glyphs.append((ch, None, 0, 0, advance))
            continue
        w, h = right - left, bottom - top
        fill_mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(fill_mask).text((-left, -top), ch, font=font, fill=255, anchor="ls")
        img = Image.new("RGBA", (w, h), fill + (0,))
        colour = Image.new("RGBA", (w, h), fill + (255,))
        if outline is not None and outline_width > 0:
            outer = Image.new("L", (w, h), 0)
            ImageDraw.Draw(outer).text((-left, -top), ch, font=font, fill=255, anchor="ls",
                                       stroke_width=outline_width, stroke_fill=255)
            img = Image.new("RGBA", (w, h), outline + (0,))
            img.putalpha(outer)
            top_layer = Image.new("RGBA", (w, h), fill + (0,))
            top_layer.putalpha(fill_mask)
            img = Image.alpha_composite(img, top_layer)
        else:
            img = colour
            img.putalpha(fill_mask)
        box = img.getchannel("A").getbbox()
        if box is None:
            glyphs.append((ch, None, 0, 0, advance))
            continue
        img = img.crop(box)
        glyphs.append((ch, img, left + box[0] + bearing, top + box[1], advance))

    # Line metrics from the glyphs baked, not from the font's tall stacked-accent ascent.
    inked = [g for g in glyphs if g[1] is not None]
    ascent = max(-g[3] for g in inked) + outline_width
    below = max(g[3] + g[1].size[1] for g in inked)
    line_height = ascent + below if name in TIGHT_LINE else max(ascent + below, int(round(size * 1.2)))

    placed, scale_w, scale_h = pack(glyphs, name)
    page = Image.new("RGBA", (scale_w, scale_h), fill + (0,))
    lines = []
    for ch, img, left, top, advance, x, y in placed:
        if img is not None:
            page.paste(img, (x, y))
            w, h = img.size
        else:
            w = h = 0
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15"
                     % (ord(ch), x, y, w, h, left, ascent + top, advance))

    kern_lines = []
    pairs, units = kerning_pairs(path, charset)
    amounts = {(a, b): int(round(k * size / units)) for (a, b), k in pairs.items()} if pairs else {}
    if bearing:
        # The room is for the ends of a number; between its digits the usual spacing stays.
        for a in "0123456789":
            for b in "0123456789":
                amounts[(a, b)] = amounts.get((a, b), 0) - 2 * bearing
    for (a, b) in sorted(amounts, key=lambda p: (ord(p[0]), ord(p[1]))):
        if amounts[(a, b)]:
            kern_lines.append("kerning first=%d second=%d amount=%d" % (ord(a), ord(b), amounts[(a, b)]))

    pad = outline_width
    fnt = ['info face="Andika" size=%d bold=%d italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
           'padding=0,0,0,0 spacing=%d,%d outline=%d' % (size, 1 if "Bold" in path else 0, SPACING, SPACING, pad),
           "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1" % (line_height, ascent, scale_w, scale_h),
           'page id=0 file="font.png"',
           "chars count=%d" % len(lines)] + lines + ["kernings count=%d" % len(kern_lines)] + kern_lines
    return ("\n".join(fnt) + "\n").encode("utf-8"), pngfile.unfiltered_rgba_png(page)


def pack(glyphs, name):
    """Shelf packing, tallest first, into the narrowest power-of-two page that keeps it squarish."""
    order = sorted(glyphs, key=lambda g: (-(g[1].size[1] if g[1] else 0), ord(g[0])))
    for width in ATLAS_WIDTHS:
        x = y = SPACING
        shelf = 0
        placed = []
        ok = True
        for ch, img, left, top, advance in order:
            if img is None:
                placed.append((ch, img, left, top, advance, 0, 0))
                continue
            w, h = img.size
            if w + 2 * SPACING > width:
                ok = False
                break
            if x + w + SPACING > width:
                x = SPACING
                y += shelf + SPACING
                shelf = 0
            placed.append((ch, img, left, top, advance, x, y))
            x += w + SPACING
            shelf = max(shelf, h)
        height = y + shelf + SPACING
        if ok and height <= width:
            page_h = 1
            while page_h < height:
                page_h *= 2
            placed.sort(key=lambda g: ord(g[0]))
            return placed, width, page_h
    raise AssetError("font %s: the glyphs do not fit a 2048 px page" % name)


# Widest line each text may have on screen, in design units at the medium size, and its scale.
TEXT_FITS = {"ABOUT_TEXT": ("common_48", 0.7, 1000), "APPS_SHELF_GATE_TEXT": ("common_48", 0.9, 680)}
# A caption stands between the in-game menu's tab and the task's speaker button; on a 4:3 screen
# that leaves about 780 units of the game about the centre (the game is drawn at 85 %).
CAPTION_KEYS = ("COUNT_OBJECT_AND_SHOW_NUMBER", "WHAT_SIGN_MISSING", "COMPARE_NUMBERS", "FIND_THE_PAIR",
                "MOVE_ITEMS_APPLE_TREES", "MOVE_ITEMS", "MOVE_ITEMS_AQUARIUMS")
for _key in CAPTION_KEYS:
    TEXT_FITS[_key] = ("caption", 1.0, 740)


def check_fits(name, fnt, tables):
    advances = {}
    for line in fnt.decode("utf-8").splitlines():
        if line.startswith("char id="):
            fields = dict(f.split("=", 1) for f in line.split()[1:])
            advances[int(fields["id"])] = int(fields["xadvance"])
    for lang in tables:
        for key, value in tables[lang]:
            font, scale, limit = TEXT_FITS.get(key, (None, 0, 0))
            if font != name:
                continue
            for line in value.split("\n"):
                width = scale * sum(advances.get(ord(ch), 0) for ch in line)
                if width > limit:
                    raise AssetError("json/%s.json: a line of %s is %d units wide, more than %d: %r"
                                     % (lang, key, width, limit, line))


def build(repo, cache, tables):
    outputs = {}
    for name, path, size, fill, outline, outline_width, charset, needs_tables in FONTS:
        if not os.path.isfile(path):
            raise AssetError("font %s: %s is missing (Debian package fonts-sil-andika)" % (name, path))
        cmap = cmap_of(path)
        chars = set(charset)
        if needs_tables:
            for lang in tables:
                for key, value in tables[lang]:
                    if name.startswith("about_title") and key != "ABOUT_TITLE":
                        continue
                    for ch in value:
                        if ch == "\n":
                            continue
                        if ord(ch) not in cmap:
                            raise AssetError("json/%s.json: character %r (U+%04X) of %s is not in %s, font %s"
                                             % (lang, ch, ord(ch), key, os.path.basename(path), name))
                        chars.add(ch)
        for ch in charset:
            if ord(ch) not in cmap:
                raise AssetError("font %s: character %r (U+%04X) is not in %s" % (name, ch, ord(ch), path))
        chars = "".join(sorted(chars, key=ord))
        font_data = file_bytes(path)
        for folder, scale in (("medium", 1.0), ("small", 1.0 / SMALL_FACTOR)):
            px = int(round(size * scale))
            ow = int(round(outline_width * scale)) if outline is not None else 0
            if outline is not None and outline_width > 0:
                ow = max(1, ow)
            key = sha256("font", CODE, font_data, repr((name, px, fill, outline, ow)), chars)
            fnt = cache.get("fonts", key, ".fnt")
            png = cache.get("fonts", key, ".png")
            if fnt is None or png is None:
                fnt, png = render_font(name, path, px, fill, outline, ow, chars)
                cache.put("fonts", key, ".fnt", fnt)
                cache.put("fonts", key, ".png", png)
            if folder == "medium":
                check_fits(name, fnt, tables)
            base = folder + "/" + font_path_for(name)
            outputs[base] = fnt
            outputs[os.path.dirname(base) + "/font.png"] = png
    return outputs
