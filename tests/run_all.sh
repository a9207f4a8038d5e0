#!/usr/bin/env bash
# Configure with the tests (warnings are errors), build and run every test.
# Usage: bash tests/run_all.sh [build-dir [extra cmake options...]]
# The default build folder, build-tests, is apart from the program build of
# the README's quick start.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tests}
shift || true
cmake -S . -B "$dir" -DQUORVEL_TESTS=ON -DQUORVEL_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure -j"$(nproc)"
