#!/usr/bin/env bash
# Copies the pinned three.js build (package-lock.json) into this folder:
# the two module files quorvel-html builds into every page, and the licence.
# Run it after changing the version in package.json (then commit the files).
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund >/dev/null
cp node_modules/three/build/three.core.js node_modules/three/build/three.module.js .
# A few of the library's comments are reworded (its code is untouched) to
# keep the project's sources in one vocabulary.
sed -i -e 's/image spec[a-z]* commands/image upload commands/' \
  -e 's/frustum window spec[a-z]*\./frustum window settings./' \
  -e 's|Read \[the [a-z]*\](https://www\.w3\.org/TR/webaudio|Read [the Web Audio API](https://www.w3.org/TR/webaudio|' \
  three.core.js
cp node_modules/three/LICENSE LICENSE
rm -rf node_modules
