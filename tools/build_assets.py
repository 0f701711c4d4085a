#!/usr/bin/python3
"""Regenerates the asset tree (string tables, fonts, pictures, voices) from the sources in tools/.

    tools/build_assets.py [--root DIR] [--out DIR] [--only voices|pictures|fonts|tables] [--check] [--readings LANG]

--check regenerates into a temporary folder and compares it byte for byte with the tree
(the committed assets/ unless --out names another); it lists every difference and exits 1.
Results are cached in .cache/assets/ by a hash of their sources, so unchanged sources are
not generated again.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# The Debian packages of the Python modules the generators use (scripts/install-deps.sh).
PACKAGES = {"PIL": "python3-pil", "fontTools": "python3-fonttools"}


def missing_module(error):
    name = (error.name or "").split(".")[0]
    return ("build_assets: error: the Python module %s is missing (Debian package %s; "
            "scripts/install-deps.sh installs it)" % (name, PACKAGES.get(name, "?")))


try:
    from assetgen import fonts, pictures, tables, voices  # noqa: E402
    from assetgen.common import AssetError, Cache, file_bytes, require_tools  # noqa: E402
except ModuleNotFoundError as e:
    sys.exit(missing_module(e))

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PARTS = ("tables", "fonts", "pictures", "voices")


def owns(part, rel):
    """Which part of the build a path of the tree belongs to (None: to none)."""
    top = rel.split("/", 1)[0]
    if top in ("json", "licences", "pages"):
        return part == "tables"
    if top == "sounds":
        return part == "voices"
    if top in ("small", "medium"):
        is_font = rel.split("/")[1:2] == ["font"]
        return part == ("fonts" if is_font else "pictures")
    return False


def generate(root, parts, cache, jobs):
    needed = {"pictures": ["rsvg-convert"], "voices": ["festival", "flite", "sox", "soxi", "lame", "ffmpeg"]}
    require_tools(sorted({t for p in parts for t in needed.get(p, [])}))
    outputs = {}
    table_outputs, table_data = tables.build(root)
    if "tables" in parts:
        outputs.update(table_outputs)
        lic = os.path.join(root, "tools", "licences")
        for name in sorted(os.listdir(lic)):
            outputs["licences/" + name] = file_bytes(os.path.join(lic, name))
        pages = os.path.join(root, "tools", "pages")
        for name in sorted(os.listdir(pages)) if os.path.isdir(pages) else []:
            outputs["pages/" + name] = file_bytes(os.path.join(pages, name))
    if "fonts" in parts:
        outputs.update(fonts.build(root, cache, table_data))
    if "pictures" in parts:
        outputs.update(pictures.build(root, cache, jobs))
    if "voices" in parts:
        outputs.update(voices.build(root, cache, jobs))
    return outputs


def tree_files(root):
    found = set()
    if not os.path.isdir(root):
        return found
    for base, dirs, files in os.walk(root):
        for f in files:
            found.add(os.path.relpath(os.path.join(base, f), root).replace(os.sep, "/"))
    return found


def in_parts(parts, rel):
    return any(owns(p, rel) for p in parts) or (len(parts) == len(PARTS) and not any(owns(p, rel) for p in PARTS))


def write_tree(out, outputs, parts):
    """Writes what changed and removes files of the rebuilt parts that are no longer made."""
    written = 0
    for rel in sorted(outputs):
        path = os.path.join(out, rel)
        if os.path.isfile(path) and file_bytes(path) == outputs[rel]:
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(outputs[rel])
        written += 1
    removed = 0
    for rel in sorted(tree_files(out)):
        if rel not in outputs and in_parts(parts, rel):
            os.remove(os.path.join(out, rel))
            removed += 1
    for base, dirs, files in sorted(os.walk(out), reverse=True):
        if base != out and not os.listdir(base):
            os.rmdir(base)
    return written, removed


def compare(committed, fresh, parts):
    problems = []
    have = {r for r in tree_files(committed) if in_parts(parts, r)}
    want = {r for r in tree_files(fresh) if in_parts(parts, r)}
    for rel in sorted(want - have):
        problems.append("missing: " + rel)
    for rel in sorted(have - want):
        problems.append("extra: " + rel)
    for rel in sorted(have & want):
        if file_bytes(os.path.join(committed, rel)) != file_bytes(os.path.join(fresh, rel)):
            problems.append("differs: " + rel)
    return problems


def main():
    parser = argparse.ArgumentParser(description="Regenerates the asset tree from tools/.")
    parser.add_argument("--root", default=REPO, help="source tree holding tools/ (default: this checkout)")
    parser.add_argument("--out", help="asset tree (default: assets/ of the source tree)")
    parser.add_argument("--only", choices=PARTS, help="rebuild only this part")
    parser.add_argument("--check", action="store_true", help="compare a fresh build with the tree")
    parser.add_argument("--readings", choices=voices.LANGUAGES,
                        help="print how the voice reads (phones, ' after stressed ones) every phrase")
    parser.add_argument("--jobs", type=int, default=2, help="parallel renders and encodes (default 2)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    out = os.path.abspath(args.out or os.path.join(root, "assets"))
    cache = Cache(os.path.join(root, ".cache", "assets"))
    parts = (args.only,) if args.only else PARTS
    started = time.time()
    try:
        if args.readings:
            found = []
            voices.build(root, cache, args.jobs, readings_out=found)
            for lang, sound, text, reading in found:
                if lang == args.readings:
                    print("%s\t%s\t%s" % (sound, text, reading))
            return 0
        outputs = generate(root, parts, cache, max(1, args.jobs))
        if args.check:
            with tempfile.TemporaryDirectory(prefix="assets-check") as fresh:
                write_tree(fresh, outputs, parts)
                problems = compare(out, fresh, parts)
            if problems:
                for p in problems:
                    print(p)
                print("%d file(s) of %s differ from a fresh build; run tools/build_assets.py"
                      % (len(problems), out), file=sys.stderr)
                return 1
            print("assets up to date: %d files (%.1f s)" % (len(outputs), time.time() - started))
            return 0
        written, removed = write_tree(out, outputs, parts)
        print("assets: %d files, %d written, %d removed (%.1f s)"
              % (len(outputs), written, removed, time.time() - started))
        return 0
    except AssetError as e:
        print("build_assets: error: %s" % e, file=sys.stderr)
        return 1
    except ModuleNotFoundError as e:  # one imported on first use
        print(missing_module(e), file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
