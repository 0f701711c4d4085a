"""Pictures: the art SVGs (drawn at the medium size) rendered to PNG for both asset sets."""

import io
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from . import pngfile
from .common import AssetError, code_hash, Progress, TOOL_VERSION, file_bytes, require_tools, run, sha256

CODE = sha256(code_hash(__file__), file_bytes(pngfile.__file__))


def run_generators(art_dir):
    """The art helpers' own generators write SVGs into art/svg/ before anything is rendered."""
    if not os.path.isdir(art_dir):
        return
    for name in sorted(os.listdir(art_dir)):
        if not name.endswith(".py"):
            continue
        script = os.path.join(art_dir, name)
        run(["/usr/bin/python3", script], "art generator tools/art/%s" % name,
            cwd=os.path.dirname(os.path.dirname(art_dir)))


def svg_sources(svg_dir):
    out = []
    for root, dirs, files in os.walk(svg_dir):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(".svg"):
                full = os.path.join(root, f)
                out.append((os.path.relpath(full, svg_dir).replace(os.sep, "/"), full))
    return sorted(out)


_LENGTH = re.compile(r"^\s*([0-9]+(?:\.[0-9]+)?)\s*(px)?\s*$")


def svg_size(data, name):
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        raise AssetError("%s: not a valid SVG: %s" % (name, e))
    size = []
    for attr in ("width", "height"):
        m = _LENGTH.match(root.get(attr, ""))
        if not m:
            raise AssetError("%s: the root needs %s in px (has %r)" % (name, attr, root.get(attr)))
        size.append(int(round(float(m.group(1)))))
    if size[0] <= 0 or size[1] <= 0:
        raise AssetError("%s: empty size %dx%d" % (name, size[0], size[1]))
    return tuple(size)


def small_size(size):
    """size / 1.6, halves rounded up, in exact integer arithmetic."""
    return tuple(max(1, (v * 5 + 4) // 8) for v in size)


def clean_png(raw, name, size):
    """Re-encodes losslessly without metadata so the bytes depend only on the pixels."""
    try:
        img = Image.open(io.BytesIO(raw))
        img.load()
    except Exception as e:  # PIL raises many kinds for a bad file
        raise AssetError("%s: rsvg-convert output does not decode: %s" % (name, e))
    if img.size != size:
        raise AssetError("%s: rendered %dx%d, expected %dx%d" % (name, img.size[0], img.size[1], size[0], size[1]))
    img = img.convert("RGBA")
    if img.getchannel("A").getextrema()[1] == 0:
        raise AssetError("%s: the picture is fully transparent" % name)
    return pngfile.unfiltered_rgba_png(img)


def render(svg_path, name, size):
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "out.png")
        run(["rsvg-convert", "-w", str(size[0]), "-h", str(size[1]), "-f", "png", "-o", png, svg_path],
            name, cwd=os.path.dirname(svg_path))
        return clean_png(file_bytes(png), name, size)


def build(repo, cache, jobs=2):
    """Returns {relative output path: bytes} for both sets."""
    require_tools(["rsvg-convert"])
    art_dir = os.path.join(repo, "tools", "art")
    run_generators(art_dir)
    sources = svg_sources(os.path.join(art_dir, "svg"))
    work = []
    for rel, full in sources:
        data = file_bytes(full)
        name = "tools/art/svg/" + rel
        medium = svg_size(data, name)
        png_rel = rel[:-4] + ".png"
        for folder, size in (("medium", medium), ("small", small_size(medium))):
            key = sha256("picture", CODE, data, "%dx%d" % size)
            work.append((folder + "/" + png_rel, full, "%s (%s %dx%d)" % (name, folder, size[0], size[1]), size, key))

    outputs = {}
    todo = []
    for out_rel, full, name, size, key in work:
        hit = cache.get("pictures", key, ".png")
        if hit is None:
            todo.append((out_rel, full, name, size, key))
        else:
            outputs[out_rel] = hit

    progress = Progress("pictures", len(todo))

    def one(item):
        out_rel, full, name, size, key = item
        data = render(full, name, size)
        cache.put("pictures", key, ".png", data)
        return out_rel, data

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for out_rel, data in pool.map(one, todo):
            outputs[out_rel] = data
            progress.step()
    progress.finish()
    return outputs
