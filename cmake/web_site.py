#!/usr/bin/env python3
"""Assembles the browser build's static site: the script and wasm, the asset tree, the
repository's web/ folder (links followed) and files.json, which lists every file of the
site with its size in bytes and a content hash, for the service worker to keep."""

import argparse
import hashlib
import json
import os
import shutil
import sys


def copy_tree(source, target):
    if not os.path.isdir(source):
        return
    for folder, _, files in os.walk(source, followlinks=True):
        into = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(into, exist_ok=True)
        for name in files:
            shutil.copyfile(os.path.join(folder, name), os.path.join(into, name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--program", required=True, help="the build's count-along, without .js/.wasm")
    parser.add_argument("--assets", required=True)
    parser.add_argument("--web", required=True)
    args = parser.parse_args()

    # Built afresh, so no file that left the sources lingers in the site.
    shutil.rmtree(args.site, ignore_errors=True)
    os.makedirs(args.site)
    for suffix in (".js", ".wasm"):
        shutil.copyfile(args.program + suffix, os.path.join(args.site, "count-along" + suffix))
    copy_tree(args.assets, os.path.join(args.site, "assets"))
    copy_tree(args.web, args.site)

    files = []
    for folder, _, names in os.walk(args.site):
        for name in names:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, args.site).replace(os.sep, "/")
            if relative == "files.json":
                continue
            with open(path, "rb") as f:
                data = f.read()
            files.append({"path": relative, "size": len(data), "hash": hashlib.sha256(data).hexdigest()[:16]})
    files.sort(key=lambda f: f["path"])
    with open(os.path.join(args.site, "files.json"), "w") as f:
        json.dump({"files": files}, f, separators=(",", ":"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
