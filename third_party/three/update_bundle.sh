#!/usr/bin/env bash
# Copies the pinned three.js build (package-lock.json) into this folder:
# the two module files quorvel-html builds into every page, and the licence.
# Run it after changing the version in package.json (then commit the files).
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund >/dev/null
cp node_modules/three/build/three.core.js node_modules/three/build/three.module.js .
cp node_modules/three/LICENSE LICENSE
rm -rf node_modules
