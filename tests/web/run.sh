#!/usr/bin/env bash
# Runs the browser tests: Debian's chromium, headless, against the page that
# scripts/web.sh built in build-web/site, served on 127.0.0.1. Some tests compare
# with the desktop's headless player (build/count-along). Ends with "N passed, N failed".
#   tests/web/run.sh [FILE.test.mjs ...]
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${COUNT_ALONG_SITE:-build-web/site}
program=${COUNT_ALONG_PROGRAM:-build/count-along}
[ -f "$site/index.html" ] || { echo "tests/web: no page in $site; build it with scripts/web.sh" >&2; exit 2; }
[ -x "$program" ] || { echo "tests/web: no $program; build the desktop program first" >&2; exit 2; }
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --prefer-offline > /dev/null
fi
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(tests/web/*.test.mjs)
# One file at a time, each test given at most three minutes (Node.js 20 and later; Debian 12's
# Node.js 18 knows neither flag and runs as it does).
limits=()
[ "$(node -p 'process.versions.node.split(".")[0]')" -ge 20 ] && limits=(--test-concurrency=1 --test-timeout=180000)
exec node --test "${limits[@]}" \
  --test-reporter=spec --test-reporter-destination=stdout \
  --test-reporter=./tests/web/summary-reporter.mjs --test-reporter-destination=stdout "${files[@]}"
