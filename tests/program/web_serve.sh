#!/usr/bin/env bash
# The browser build's loopback server: each file with its type (wasm as application/wasm),
# gzip only where it pays and only when asked, revalidation by ETag, nothing outside the
# served folder, the isolation headers only with --isolate, and a clear line for a folder
# without a page.
# Usage: web_serve.sh <count-along> <source root>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
exec /usr/bin/python3 - "$2/scripts/web-serve.py" "$work" <<'PY'
import gzip, http.client, os, subprocess, sys

server, work = sys.argv[1:3]
site = os.path.join(work, "site")
os.makedirs(os.path.join(site, "assets"))
files = {"index.html": b"<!doctype html><title>t</title>" * 20, "count-along.wasm": b"\0asm\1\0\0\0" + bytes(4000),
         "count-along.js": b"var x = 1;\n" * 200, "assets/p.png": b"\x89PNG\r\n\x1a\n" + bytes(3000),
         "manifest.webmanifest": b'{"name": "x"}', "assets/v.mp3": b"ID3" + bytes(500)}
for name, body in files.items():
    with open(os.path.join(site, name), "wb") as f:
        f.write(body)
with open(os.path.join(work, "secret.txt"), "w") as f:
    f.write("not served")

failures = []


def start(*flags):
    p = subprocess.Popen([sys.executable, server, "--port", "0", "--quiet", *flags, site],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = p.stdout.readline()
    port = int(line.rsplit(":", 1)[1].strip("/\n"))
    return p, port


def get(port, path, method="GET", headers=None):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    c.request(method, path, headers=headers or {})
    r = c.getresponse()
    body = r.read()
    c.close()
    return r, body


p, port = start()
try:
    # path, Accept-Encoding, status, type, compressed
    CASES = [
        ("/", "gzip", 200, "text/html; charset=utf-8", True),
        ("/count-along.wasm", "gzip, deflate, br", 200, "application/wasm", True),
        ("/count-along.wasm", "", 200, "application/wasm", False),
        ("/count-along.js?v=2", "gzip", 200, "text/javascript; charset=utf-8", True),
        ("/manifest.webmanifest", "gzip", 200, "application/manifest+json", True),
        ("/assets/p.png", "gzip", 200, "image/png", False),
        ("/assets/v.mp3", "gzip", 200, "audio/mpeg", False),
        ("/missing.js", "gzip", 404, None, False),
        ("/../secret.txt", "", 404, None, False),
        ("/%2e%2e/secret.txt", "", 404, None, False),
        ("/assets/..%2f..%2fsecret.txt", "", 404, None, False),
    ]
    for path, accept, status, ctype, packed in CASES:
        r, body = get(port, path, headers={"Accept-Encoding": accept} if accept else {})
        label = f"GET {path} ({accept or 'no encoding'})"
        if r.status != status:
            failures.append(f"{label}: HTTP {r.status}, not {status}")
            continue
        if status != 200:
            continue
        if r.getheader("Content-Type") != ctype:
            failures.append(f"{label}: type {r.getheader('Content-Type')}")
        if (r.getheader("Content-Encoding") == "gzip") != packed:
            failures.append(f"{label}: Content-Encoding {r.getheader('Content-Encoding')}")
        plain = gzip.decompress(body) if packed else body
        name = path.split("?")[0].lstrip("/") or "index.html"
        if plain != files[name]:
            failures.append(f"{label}: the body is not the file")
        if int(r.getheader("Content-Length")) != len(body):
            failures.append(f"{label}: Content-Length {r.getheader('Content-Length')} for {len(body)} bytes")
        if r.getheader("Cache-Control") != "no-cache" or not r.getheader("ETag"):
            failures.append(f"{label}: no revalidation headers")
        if r.getheader("Cross-Origin-Embedder-Policy"):
            failures.append(f"{label}: isolation headers without --isolate")

    r, _ = get(port, "/count-along.wasm")
    tag = r.getheader("ETag")
    r, body = get(port, "/count-along.wasm", headers={"If-None-Match": tag})
    if r.status != 304 or body:
        failures.append(f"a known ETag: HTTP {r.status} with {len(body)} bytes")
    r, body = get(port, "/count-along.js", method="HEAD")
    if r.status != 200 or body or int(r.getheader("Content-Length")) != len(files["count-along.js"]):
        failures.append("HEAD: a body or a wrong length")
    # A file that changes is served anew under the tag of its old bytes.
    old = get(port, "/count-along.js")[0].getheader("ETag")
    with open(os.path.join(site, "count-along.js"), "ab") as f:
        f.write(b"var y = 2;\n")
    r, body = get(port, "/count-along.js", headers={"If-None-Match": old})
    if r.status != 200 or not body.endswith(b"var y = 2;\n"):
        failures.append("a changed file is not served anew")
finally:
    p.terminate()
    p.wait()

p, port = start("--isolate")
try:
    r, _ = get(port, "/")
    for header, value in (("Cross-Origin-Opener-Policy", "same-origin"), ("Cross-Origin-Embedder-Policy", "require-corp")):
        if r.getheader(header) != value:
            failures.append(f"--isolate: {header} is {r.getheader(header)}")
finally:
    p.terminate()
    p.wait()

r = subprocess.run([sys.executable, server, "--port", "0", work], capture_output=True, text=True)
if r.returncode != 2 or len(r.stderr.strip().splitlines()) != 1 or "web.sh" not in r.stderr:
    failures.append(f"a folder without a page: exit {r.returncode}, said {r.stderr!r}")

if failures:
    print("\n".join("FAIL: " + f for f in failures))
    sys.exit(1)
print("the loopback server sends each file as a static host would")
PY
