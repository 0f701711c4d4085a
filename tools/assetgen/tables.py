"""String tables: tools/tables/strings.tsv and the captions of tools/tables/games.tsv -> json/en.json, json/ru.json."""

import json
import os

from .common import AssetError, file_bytes

LANGUAGES = ("en", "ru")

# Every key the game asks for; a table without one of them is an error.
REQUIRED_KEYS = (
    "SOUND_PREFIX_PATH", "SPLASHSCREEN_LOGO", "ABOUT_LOGO", "ABOUT_TITLE_PATH", "ABOUT_TITLE", "ABOUT_NAME_AND_VERSION", "ABOUT_TEXT",
    "APPS_SHELF_ICON_URL_ANDROID", "APPS_SHELF_SITE_URL_ANDROID", "COUNT_OBJECT_AND_SHOW_NUMBER",
    "WHAT_SIGN_MISSING", "COMPARE_NUMBERS", "FIND_THE_PAIR", "MOVE_ITEMS", "MOVE_ITEMS_APPLE_TREES", "MOVE_ITEMS_AQUARIUMS",
)


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


# Columns of tools/tables/games.tsv: each game's caption beside its spoken task, both languages.
GAME_COLUMNS = ("sound", "key", "en caption", "en task", "ru caption", "ru task")
NO_CAPTION = "-"


def read_games(path):
    """Returns [{column: text}] in file order: one row per game."""
    name = os.path.relpath(path)
    rows = []
    for number, line in enumerate(file_bytes(path).decode("utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != len(GAME_COLUMNS) or not all(c.strip() for c in cells):
            raise AssetError("%s:%d: expected %d non-empty tab-separated cells (%s)"
                             % (name, number, len(GAME_COLUMNS), ", ".join(GAME_COLUMNS)))
        row = dict(zip(GAME_COLUMNS, cells))
        row["line"] = number
        has_caption = [row[c] != NO_CAPTION for c in ("key", "en caption", "ru caption")]
        if any(has_caption) and not all(has_caption):
            raise AssetError("%s:%d: a caption key needs a caption in both languages, and no key none" % (name, number))
        rows.append(row)
    return rows


def games_path(repo):
    return os.path.join(repo, "tools", "tables", "games.tsv")


def read_source(path, games=()):
    """Returns {language: [(key, value)]} in file order, the games' captions last."""
    name = os.path.relpath(path)
    tables = {lang: [] for lang in LANGUAGES}
    seen = set()
    for number, line in enumerate(file_bytes(path).decode("utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) != 1 + len(LANGUAGES):
            raise AssetError("%s:%d: expected %d tab-separated cells, found %d"
                             % (name, number, 1 + len(LANGUAGES), len(cells)))
        key = cells[0]
        if key in seen:
            raise AssetError("%s:%d: key %s appears twice" % (name, number, key))
        seen.add(key)
        for lang, value in zip(LANGUAGES, cells[1:]):
            tables[lang].append((key, unescape(value)))
    for row in games:
        if row["key"] == NO_CAPTION:
            continue
        if row["key"] in seen:
            raise AssetError("%s:%d: key %s appears twice" % (os.path.relpath(path), row["line"], row["key"]))
        seen.add(row["key"])
        for lang in LANGUAGES:
            tables[lang].append((row["key"], unescape(row[lang + " caption"])))
    for key in REQUIRED_KEYS:
        if key not in seen:
            raise AssetError("%s: key %s is missing" % (name, key))
    return tables


def build(repo):
    tables = read_source(os.path.join(repo, "tools", "tables", "strings.tsv"), read_games(games_path(repo)))
    outputs = {}
    for lang in LANGUAGES:
        text = "{\n" + ",\n".join("  %s: %s" % (json.dumps(k), json.dumps(v, ensure_ascii=False))
                                  for k, v in tables[lang]) + "\n}\n"
        outputs["json/%s.json" % lang] = text.encode("utf-8")
    return outputs, tables


def used_characters(tables, lang, keys=None):
    chars = set()
    for key, value in tables[lang]:
        if keys is None or key in keys:
            chars.update(value)
    chars.discard("\n")
    return chars
