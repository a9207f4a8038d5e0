#!/usr/bin/env bash
# Renders the man page with every groff warning switched on (and lints it
# with mandoc where installed); any diagnostic fails the test.
# Exit 77 (skipped) when groff is not installed.
# Usage: check_man_page.sh <path to quorvel.1>
set -euo pipefail
page=$1
if ! command -v groff >/dev/null; then
  echo "skipped: groff is not installed, so the man page is not checked"
  exit 77
fi
diagnostics=$(groff -ww -man -z "$page" 2>&1)
if [[ -n "$diagnostics" ]]; then
  printf 'groff reports:\n%s\n' "$diagnostics"
  exit 1
fi
if command -v mandoc >/dev/null; then
  mandoc -T lint -W warning "$page"
fi
echo "man page renders cleanly"
