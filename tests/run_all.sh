#!/usr/bin/env bash
# Configure, build (warnings are errors) and run every test.
# Usage: bash tests/run_all.sh [build-dir [extra cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DQUORVEL_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure -j"$(nproc)"
