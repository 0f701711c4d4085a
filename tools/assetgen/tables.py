"""String tables: tools/tables/strings.tsv -> json/en.json and json/ru.json."""

import json
import os

from .common import AssetError, file_bytes

LANGUAGES = ("en", "ru")

# Every key the game asks for; a table without one of them is an error.
REQUIRED_KEYS = (
    "SOUND_PREFIX_PATH", "SPLASHSCREEN_LOGO", "ABOUT_TITLE_PATH", "ABOUT_TITLE", "ABOUT_TEXT",
    "APPS_SHELF_ICON_URL_ANDROID", "APPS_SHELF_SITE_URL_ANDROID", "COUNT_OBJECT_AND_SHOW_NUMBER",
    "WHAT_SIGN_MISSING", "COMPARE_NUMBERS", "FIND_THE_PAIR", "MOVE_ITEMS",
)


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def read_source(path):
    """Returns {language: [(key, value)]} in file order."""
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
    for key in REQUIRED_KEYS:
        if key not in seen:
            raise AssetError("%s: key %s is missing" % (name, key))
    return tables


def build(repo):
    tables = read_source(os.path.join(repo, "tools", "tables", "strings.tsv"))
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
