#!/usr/bin/env bash
# The committed asset tree is exactly what tools/build_assets.py makes from the sources in tools/.
# Usage: asset_regenerate.sh <count-along> <source root>
set -euo pipefail
exec /usr/bin/python3 "$2/tools/build_assets.py" --check
