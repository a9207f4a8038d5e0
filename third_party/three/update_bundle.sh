#!/usr/bin/env bash
# Makes three.bundle.js, the part of three.js that quorvel-html builds into
# every page, with the pinned versions of three.js and esbuild
# (package-lock.json), and copies the library's licence beside it. Run it
# after changing a version in package.json or the classes the viewer takes
# from `three` (then commit the files); the tests check that the committed
# bundle is what this script makes.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --loglevel=error >/dev/null
node make_bundle.mjs ../../src/draw/html/page three.bundle.js
cp node_modules/three/LICENSE LICENSE
