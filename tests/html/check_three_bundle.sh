#!/usr/bin/env bash
# The committed third_party/three/three.bundle.js and LICENSE are what
# update_bundle.sh makes from the pinned three.js and esbuild. Exit status
# 77 (skipped, with the reason) where Node or the pinned packages are missing
# (npm ci in third_party/three installs them; .ci/run does so where the npm
# registry can be reached).
# Usage: check_three_bundle.sh <source dir>
set -euo pipefail
three=$1/third_party/three
if ! command -v node >/dev/null; then echo "skipped: node is not installed"; exit 77; fi
if [[ ! -f $three/node_modules/esbuild/package.json || ! -f $three/node_modules/three/package.json ]]; then
  echo "skipped: the pinned bundler is not installed (run \"npm ci\" in third_party/three)"
  exit 77
fi
# node_modules from an older lockfile would make another bundle.
node -e '
  const lock = require(process.argv[1] + "/package-lock.json").packages;
  for (const name of ["three", "esbuild"]) {
    const installed = require(`${process.argv[1]}/node_modules/${name}/package.json`).version;
    const pinned = lock[`node_modules/${name}`].version;
    if (installed !== pinned) {
      console.log(`${name} ${installed} is installed, the lockfile pins ${pinned}: run "npm ci" in third_party/three`);
      process.exit(1);
    }
  }' "$three"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node "$three/make_bundle.mjs" "$1/src/draw/html/page" "$work/three.bundle.js"
status=0
if ! cmp -s "$work/three.bundle.js" "$three/three.bundle.js"; then
  echo "third_party/three/three.bundle.js differs from what update_bundle.sh makes: run it and commit the bundle"
  status=1
fi
if ! cmp -s "$three/node_modules/three/LICENSE" "$three/LICENSE"; then
  echo "third_party/three/LICENSE differs from the pinned three.js's licence: run update_bundle.sh"
  status=1
fi
[[ $status -ne 0 ]] || echo "three.bundle.js and LICENSE are what update_bundle.sh makes ($(wc -c <"$three/three.bundle.js") bytes)"
exit $status
