#!/usr/bin/env bash
# The viewer's checks that run in Node alone: "modules" runs the pure
# modules' tests (node --test tests/html/modules/), "lint" runs ESLint as
# pinned in package-lock.json (lint.js). Exit status 77 (skipped, with a
# message) where Node, or for "lint" ESLint (npm ci in this folder, as
# .ci/run does), is missing.
# Usage: run_node_checks.sh modules|lint <source dir>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
node=$(command -v node || true)
if [[ -z $node ]]; then echo "skipped: node is not installed"; exit 77; fi
case $1 in
  modules) exec "$node" --test "$here"/modules/*.test.mjs ;;
  lint)
    if [[ ! -d $here/node_modules/eslint ]]; then
      echo "skipped: ESLint is not installed (run \"npm ci\" in tests/html)"
      exit 77
    fi
    exec "$node" "$here/lint.js" "$2" ;;
  *) echo "usage: run_node_checks.sh modules|lint <source dir>" >&2; exit 2 ;;
esac
