#!/usr/bin/env bash
# The committed desktop icons are exactly what tools/desktop/make_icons.py draws.
# Usage: desktop_icons_regenerate.sh <count-along> <source root>
set -euo pipefail
exec /usr/bin/python3 "$2/tools/desktop/make_icons.py" --check
