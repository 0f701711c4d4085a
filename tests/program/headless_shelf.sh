#!/usr/bin/env bash
# A headless run waits at each step for the downloads under way: the shelf's icon from a
# server on 127.0.0.1 shows in the next step, a page address lands in the tree, and with
# nothing listening the menu has no icon.
set -eu
program=$1
source_root=$2
work=$(mktemp -d)
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
mkdir -p "$work/site"
cp "$source_root/assets/medium/appsShelf/icon.png" "$work/site/icon_en.png"

# The server answers late, so only the player's wait can make the icon show in time.
/usr/bin/python3 - "$work/site" > "$work/port" <<'PY' &
import functools, http.server, sys, time
class Late(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        time.sleep(0.5)
        super().do_GET()
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), functools.partial(Late, directory=sys.argv[1]))
print(server.server_address[1], flush=True)
server.timeout = 20
deadline = time.time() + 30
while time.time() < deadline:
    server.handle_request()
PY
server_pid=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(cat "$work/port")

cat > "$work/run.script" <<SCRIPT
3.5 tree $work/menu.json
3.6 tap 0.04 0.06
3.7 tree $work/gate.json
4 quit
SCRIPT
COUNT_ALONG_SHELF_ICON_URL="http://127.0.0.1:$port/icon_{lang}.png" COUNT_ALONG_SHELF_SITE_URL="http://127.0.0.1:$port/page_{lang}.html" \
  "$program" --headless --size 1280x768 --script "$work/run.script"

closed=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$work/offline.script" <<SCRIPT
3.5 tree $work/offline.json
4 quit
SCRIPT
COUNT_ALONG_SHELF_ICON_URL="http://127.0.0.1:$closed/icon.png" "$program" --headless --size 1280x768 --script "$work/offline.script"

PYTHONPATH="$(dirname "$0")" /usr/bin/python3 - "$work" <<'PY'
import sys
from scene_tree import read
work = sys.argv[1]
def icons(name):
    return [n for n in read(f"{work}/{name}")[1] if n["class"] == "ImageButton" and n["picture"].endswith("/img.png")]
assert len(icons("menu.json")) == 1, "the downloaded icon is not on the menu"
gate = [n for n in read(f"{work}/gate.json")[1] if n["class"] == "ParentalGate"]
assert len(gate) == 1, "a tap on the icon shows no gate"
assert icons("offline.json") == [], "an icon shows with nothing listening"
PY
echo "the headless player waits for the shelf's downloads"
