#!/usr/bin/env bash
# Configure with the tests (warnings are errors), build and run every test.
# Usage: bash tests/run_all.sh [build-dir [extra cmake options...]]
# The default build folder, build-tests, is apart from the program build of
# the README's quick start. With CI=true (as the continuous integration sets
# it) a skip fails the run: there every test must run.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tests}
shift || true
cmake -S . -B "$dir" -DQUORVEL_TESTS=ON -DQUORVEL_WERROR=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
status=0
mkdir -p Testing/Temporary
ctest --output-on-failure -j"$(nproc)" 2>&1 | tee Testing/Temporary/LastRunAll.log || status=$?
# ctest shows why a test was skipped (a tool that is missing) only with -V;
# each test that skips itself or one of its cases says so on a line
# beginning "skipped:", repeated here.
skips=$(awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^skipped: / { print "skipped " name ": " substr($0, 10) }' \
  Testing/Temporary/LastTest.log 2>/dev/null || true)
[[ -z $skips ]] || echo "$skips"
if [[ ${CI:-} == true ]]; then
  # The tests that ctest itself lists as skipped, whether or not they said why.
  unrun=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' Testing/Temporary/LastRunAll.log)
  [[ -z $unrun ]] || printf 'skipped %s\n' $unrun
  if [[ -n $skips || -n $unrun ]]; then
    echo "CI=true: every test must run in CI, and the tests above skipped"
    [[ $status != 0 ]] || status=1
  fi
fi
exit "$status"
