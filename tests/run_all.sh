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
status=0
ctest --output-on-failure -j"$(nproc)" || status=$?
# ctest shows why a test was skipped (a tool that is missing) only with -V;
# each skipped test says so on a line beginning "skipped:", repeated here.
awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^skipped: / { print "skipped " name ": " substr($0, 10) }' \
  Testing/Temporary/LastTest.log 2>/dev/null || true
exit "$status"
