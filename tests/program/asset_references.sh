#!/usr/bin/env bash
# Every asset the game names (pictures and fonts in both sets, sounds in both languages) exists.
# Usage: asset_references.sh <count-along> <source root>
set -euo pipefail
exec /usr/bin/python3 "$2/tools/check_asset_references.py" "$2"
