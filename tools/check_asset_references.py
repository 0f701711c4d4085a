#!/usr/bin/python3
"""Checks that every asset the game names exists in the asset tree, in both sets and both languages.

    tools/check_asset_references.py [SOURCE_ROOT]

Prints every missing or broken file and exits 1 if there is one.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from assetgen.tables import REQUIRED_KEYS  # noqa: E402

CODE_DIRS = ("app", "core", "shell", "games", "learning", "shelf")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*\.(?:png|fnt|json|mp3))"')
# Written by the game at run time into its writable folder, not shipped.
NOT_ASSETS = {"img.png"}

COUNTING_PICTURES = {
    "apple": ("apple_gold", "apple_red", "apple_yellow"),
    "banana": ("banana",),
    "cake": ("cake_blue", "cake_coffee", "cake_green", "cake_red_1", "cake_red_2", "cake_yellow"),
    "candy": ("candy_blue", "candy_green", "candy_lime", "candy_purple", "candy_red", "candy_yellow"),
    "carrot": ("carrots",),
    "flower": ("flower_blue", "flower_coffee", "flower_gold", "flower_purple", "flower_red", "flower_yellow"),
    "mushroom": ("mushroom",),
    "pear": ("pear_gold", "pear_red", "pear_yellow"),
    "sheet": ("sheet_gold", "sheet_green", "sheet_yellow"),
    "snowflake": ("snowflake_blue", "snowflake_dark_blue", "snowflake_gold", "snowflake_green",
                  "snowflake_purple", "snowflake_red"),
    "star": ("star_blue", "star_gold", "star_green", "star_purple", "star_red", "star_yellow"),
}


def is_web_address(value):
    """The shelf downloads these; anything else names a shipped file."""
    return value.lower().startswith(("http://", "https://"))


def code_literals(root):
    """{literal: first place it is named} for whole asset paths in the game's sources."""
    found = {}
    for d in CODE_DIRS:
        for base, dirs, files in os.walk(os.path.join(root, d)):
            dirs.sort()
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, f)
                with open(path, encoding="utf-8", errors="replace") as src:
                    for number, line in enumerate(src, 1):
                        for m in LITERAL.finditer(line):
                            text = m.group(1)
                            name = os.path.basename(text)
                            stem = name.rsplit(".", 1)[0]
                            # Fragments that the code completes at run time ("0.mp3", ".png").
                            if not stem or stem.isdigit() or "%" in text or text in NOT_ASSETS:
                                continue
                            found.setdefault(text, "%s:%d" % (os.path.relpath(path, root), number))
    return found


class Tree:
    def __init__(self, assets):
        self.assets = assets
        self.basenames = {}
        for folder in ("small", "medium"):
            names = set()
            for base, dirs, files in os.walk(os.path.join(assets, folder)):
                names.update(files)
            self.basenames[folder] = names

    def has(self, rel):
        return os.path.isfile(os.path.join(self.assets, rel))

    def picture_problem(self, rel):
        """A picture or font lies at the root or in both sets; a bare file name anywhere in both."""
        if self.has(rel):
            return None
        if "/" not in rel:
            lacking = [f for f in ("small", "medium") if rel not in self.basenames[f]]
        else:
            lacking = [f for f in ("small", "medium") if not self.has(f + "/" + rel)]
        return ("missing in %s" % " and ".join(lacking)) if lacking else None

    def font_page_problem(self, rel):
        """A bitmap font's page picture lies beside each copy of its .fnt."""
        for folder in ("", "small/", "medium/"):
            fnt = os.path.join(self.assets, folder + rel)
            if not os.path.isfile(fnt):
                continue
            with open(fnt, encoding="utf-8", errors="replace") as f:
                pages = re.findall(r'^page id=\d+ file="([^"]+)"', f.read(), re.M)
            if not pages:
                return "%s%s names no page picture" % (folder, rel)
            for page in pages:
                if not os.path.isfile(os.path.join(os.path.dirname(fnt), page)):
                    return "its page %s is missing beside %s%s" % (page, folder, rel)
        return None

    def sound_problem(self, rel):
        lacking = [lang for lang in ("en", "ru") if not self.has("sounds/%s/%s" % (lang, rel))]
        return ("missing in sounds/%s" % " and sounds/".join(lacking)) if lacking else None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    assets = os.path.join(root, "assets")
    tree = Tree(assets)
    problems = []

    tables = {}
    for lang in ("en", "ru"):
        rel = "json/%s.json" % lang
        try:
            with open(os.path.join(assets, rel), encoding="utf-8") as f:
                tables[lang] = json.load(f)
        except (OSError, ValueError) as e:
            problems.append("%s: cannot be read as JSON: %s" % (rel, e))
            continue
        for key in REQUIRED_KEYS:
            if not isinstance(tables[lang].get(key), str):
                problems.append("%s: key %s is missing or not a string" % (rel, key))

    wanted = {}  # path -> (kind, where)
    for text, where in code_literals(root).items():
        kind = "sound" if text.endswith(".mp3") else "table" if text.endswith(".json") else "picture"
        wanted.setdefault(text, (kind, where))
    for lang, table in tables.items():
        for key in ("SPLASHSCREEN_LOGO", "ABOUT_LOGO", "ABOUT_TITLE_PATH", "APPS_SHELF_ICON_URL_ANDROID"):
            if isinstance(table.get(key), str) and table[key] and not is_web_address(table[key]):
                wanted.setdefault(table[key], ("picture", "json/%s.json %s" % (lang, key)))
        page = table.get("APPS_SHELF_SITE_URL_ANDROID")
        if isinstance(page, str) and page and not is_web_address(page) and not tree.has(page):
            problems.append("json/%s.json: APPS_SHELF_SITE_URL_ANDROID names %s, which is not shipped" % (lang, page))
        prefix = table.get("SOUND_PREFIX_PATH")
        if prefix != lang + "/":
            problems.append("json/%s.json: SOUND_PREFIX_PATH is %r, the sounds lie in sounds/%s/" % (lang, prefix, lang))
    for font in ("font/font.fnt", "font/common_48/font.fnt", "font/common_48_gray/font.fnt",
                 "font/common_48_red/font.fnt", "font/caption/font.fnt", "font/link/font.fnt"):
        wanted.setdefault(font, ("picture", "the game's fonts"))
    for n in range(0, 101):
        wanted.setdefault("numbers/number_%d.mp3" % n, ("sound", "the spoken numbers"))
    for k in range(1, 11):
        wanted.setdefault("study/for_%d0.mp3" % k, ("sound", "the tens narrations"))
    for n in range(0, 11):
        where = ("picture", "the numbers section")
        wanted.setdefault("learn_numbers/%02d_background.png" % n, where)
        wanted.setdefault("learn_numbers/%02d_%d.png" % (n, n), where)
        if n:
            wanted.setdefault("learn_numbers/%02d_fingers.png" % n, where)
        for k in range(1, n + 1):
            wanted.setdefault("learn_numbers/%02d_element_%02d.png" % (n, k), where)
            wanted.setdefault("learn_numbers/%02d_element_%02d_white.png" % (n, k), where)
    for kind, names in COUNTING_PICTURES.items():
        for name in names:
            wanted.setdefault("learn.dozens/%s/%s.png" % (kind, name), ("picture", "the counting pictures"))

    for rel in sorted(wanted):
        kind, where = wanted[rel]
        if kind == "sound":
            problem = tree.sound_problem(rel)
        elif kind == "table":
            problem = None if tree.has(rel) else "missing"
        else:
            problem = tree.picture_problem(rel)
            if problem is None and rel.endswith(".fnt"):
                problem = tree.font_page_problem(rel)
        if problem:
            problems.append("%s: %s (named by %s)" % (rel, problem, where))

    for lang in ("en", "ru"):
        for base, dirs, files in os.walk(os.path.join(assets, "sounds", lang)):
            for f in sorted(files):
                path = os.path.join(base, f)
                if f.endswith(".mp3") and os.path.getsize(path) == 0:
                    problems.append("%s: empty" % os.path.relpath(path, assets))

    for p in problems:
        print(p)
    if problems:
        print("%d asset problem(s) in %s" % (len(problems), assets), file=sys.stderr)
        return 1
    print("asset references: %d paths checked, all present" % len(wanted))
    return 0


if __name__ == "__main__":
    sys.exit(main())
