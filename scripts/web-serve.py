#!/usr/bin/env python3
"""Serves the browser build on this machine only, as a static host would.

    scripts/web-serve.py [--port N] [--isolate] [--quiet] [DIR]

DIR defaults to build-web/site. Every file goes out with its proper type (the
wasm as application/wasm, which streaming compilation needs), gzip-compressed
when the browser accepts it and the type is text or wasm, and with
"Cache-Control: no-cache" plus an ETag, so the browser always asks and a fresh
build is never hidden behind a stale copy. --isolate adds the cross-origin
isolation headers (COOP/COEP) under which a page may use threads.
Port 0 picks a free port; the first line printed is the address served.
"""
import argparse
import email.utils
import gzip
import hashlib
import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".mp3": "audio/mpeg",
    ".fnt": "text/plain; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".ico": "image/x-icon",
}
COMPRESSED = (".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".fnt", ".txt")


class Site:
    """The served folder, with each file's bytes, gzip form and tag kept until it changes."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.cache = {}

    def resolve(self, url_path):
        """The file a URL path names inside the root, or None (also for anything outside it)."""
        path = url_path.split("?", 1)[0].split("#", 1)[0]
        parts = [p for p in urllib.parse.unquote(path).split("/") if p not in ("", ".")]
        if ".." in parts:
            return None
        full = os.path.realpath(os.path.join(self.root, *parts))
        if full != self.root and not full.startswith(self.root + os.sep):
            return None
        if os.path.isdir(full):
            full = os.path.join(full, "index.html")
        return full if os.path.isfile(full) else None

    def entry(self, full):
        st = os.stat(full)
        key = (full, st.st_mtime_ns, st.st_size)
        with self.lock:
            hit = self.cache.get(full)
            if hit and hit[0] == key:
                return hit[1]
        with open(full, "rb") as f:
            body = f.read()
        ext = os.path.splitext(full)[1].lower()
        packed = gzip.compress(body, 6, mtime=0) if ext in COMPRESSED else None
        tag = '"' + hashlib.sha1(body).hexdigest()[:16] + '"'
        value = {"body": body, "gzip": packed, "etag": tag, "mtime": st.st_mtime,
                 "type": TYPES.get(ext, "application/octet-stream")}
        with self.lock:
            self.cache[full] = (key, value)
        return value


class Handler(http.server.BaseHTTPRequestHandler):
    site = None
    isolate = False
    quiet = False
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        full = self.site.resolve(self.path)
        if full is None:
            body = b"Not found\n"
            self.send_response(404)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.common_headers()
            self.end_headers()
            if with_body:
                self.wfile.write(body)
            return
        e = self.site.entry(full)
        if self.headers.get("If-None-Match") == e["etag"]:
            self.send_response(304)
            self.send_header("ETag", e["etag"])
            self.common_headers()
            self.end_headers()
            return
        body = e["body"]
        gz = e["gzip"] is not None and "gzip" in self.headers.get("Accept-Encoding", "")
        if gz:
            body = e["gzip"]
        self.send_response(200)
        self.send_header("Content-Type", e["type"])
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", e["etag"])
        self.send_header("Last-Modified", email.utils.formatdate(e["mtime"], usegmt=True))
        if e["gzip"] is not None:
            self.send_header("Vary", "Accept-Encoding")
        if gz:
            self.send_header("Content-Encoding", "gzip")
        self.common_headers()
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def common_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if self.isolate:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")

    def log_message(self, fmt, *args):
        if not self.quiet:
            sys.stderr.write("%s %s\n" % (self.log_date_time_string(), fmt % args))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1.")
    ap.add_argument("dir", nargs="?", default=os.path.join(here, "..", "build-web", "site"))
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--isolate", action="store_true", help="send COOP/COEP so the page may use threads")
    ap.add_argument("--quiet", action="store_true", help="log no requests")
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        print(f"web-serve: no index.html in {args.dir}; build the page first with scripts/web.sh", file=sys.stderr)
        return 2
    Handler.site = Site(args.dir)
    Handler.isolate = args.isolate
    Handler.quiet = args.quiet
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    except OSError as err:
        print(f"web-serve: cannot listen on 127.0.0.1:{args.port}: {err.strerror}", file=sys.stderr)
        return 2
    server.daemon_threads = True
    print(f"Serving {os.path.realpath(args.dir)} at http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
