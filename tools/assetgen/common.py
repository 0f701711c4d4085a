"""Shared pieces of the asset pipeline: errors, tool lookup, the cache, progress, hashing."""

import hashlib
import os
import shutil
import subprocess
import sys
import threading

# Bump when a generator changes its output for the same source, so cached results are redone.
TOOL_VERSION = "1"


def code_hash(module_file):
    """The generator's own source is part of every cache key: editing it redoes its outputs."""
    return sha256(TOOL_VERSION, file_bytes(module_file), file_bytes(os.path.abspath(__file__)))


class AssetError(Exception):
    """A failure that names the file (or tool) at fault; the build stops with its message."""


def sha256(*parts):
    h = hashlib.sha256()
    for part in parts:
        if isinstance(part, str):
            part = part.encode("utf-8")
        h.update(len(part).to_bytes(8, "little"))
        h.update(part)
    return h.hexdigest()


def file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def require_tools(names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        raise AssetError("missing tool(s): %s (Debian: scripts/install-deps.sh test)" % ", ".join(missing))


def run(cmd, what, **kwargs):
    """Runs a command; a non-zero exit becomes an AssetError naming `what`."""
    try:
        proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)
    except OSError as e:
        raise AssetError("%s: cannot run %s: %s" % (what, cmd[0], e))
    if proc.returncode != 0:
        err = proc.stderr.decode("utf-8", "replace").strip().splitlines()
        raise AssetError("%s: %s exited with %d%s" % (what, os.path.basename(cmd[0]), proc.returncode,
                                                     (": " + err[-1]) if err else ""))
    return proc


class Cache:
    """Results keyed by a hash of everything that made them; a miss is regenerated."""

    def __init__(self, root):
        self.root = root

    def path(self, kind, key, suffix):
        return os.path.join(self.root, kind, key[:2], key + suffix)

    def get(self, kind, key, suffix):
        p = self.path(kind, key, suffix)
        if os.path.isfile(p):
            return file_bytes(p)
        return None

    def put(self, kind, key, suffix, data):
        p = self.path(kind, key, suffix)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        # Two workers may make the same output at once (the same source at the same size).
        tmp = p + ".tmp%d-%d" % (os.getpid(), threading.get_ident())
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, p)


class Progress:
    """One line on stderr, overwritten with \\r, only when stderr is a terminal or forced."""

    def __init__(self, label, total):
        self.label = label
        self.total = total
        self.done = 0
        self.live = sys.stderr.isatty()
        self.show()

    def step(self, n=1):
        self.done += n
        self.show()

    def show(self):
        if self.live and self.total:
            sys.stderr.write("\r%s %d/%d" % (self.label, self.done, self.total))
            sys.stderr.flush()

    def finish(self):
        if self.live and self.total:
            sys.stderr.write("\r%s %d/%d\n" % (self.label, self.total, self.total))
        elif self.total:
            sys.stderr.write("%s %d/%d\n" % (self.label, self.done, self.total))
        sys.stderr.flush()
