#!/usr/bin/env bash
# Runs check_pages.js with Node against the Debian chromium; exit status 77
# (skipped, with a message) where Node, Chromium or the test client
# (npm ci in this folder, as .ci/run does) is missing.
# Usage: run_browser_checks.sh <quorvel-html binary> <source dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
node=$(command -v node || true)
chromium=$(command -v chromium || command -v chromium-browser || true)
if [[ -z $node ]]; then echo "skipped: node is not installed"; exit 77; fi
if [[ -z $chromium ]]; then echo "skipped: chromium is not installed"; exit 77; fi
if [[ ! -d $here/node_modules/puppeteer-core ]]; then
  echo "skipped: the test client is not installed (run \"npm ci\" in tests/html)"
  exit 77
fi
exec "$node" "$here/check_pages.js" "$1" "$2" "$chromium"
