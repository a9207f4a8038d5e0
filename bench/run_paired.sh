#!/usr/bin/env bash
# Compares an older build of quorvel with the release build of this tree on
# the generated benchmark cases: each case is run by the two in turn, pair
# by pair, and bench/paired.py prints the median processor seconds of each,
# the median ratio new/old with its range, and whether both wrote the same
# bytes. A change meant to keep speed and output shows ratios near 1 and
# "same" on every row.
# Usage: bash bench/run_paired.sh OLD_QUORVEL [case-name-substring]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -lt 1 || ! -x "$1" ]]; then
  echo "usage: bash bench/run_paired.sh OLD_QUORVEL [case-name-substring]" >&2
  exit 2
fi
old=$(realpath "$1")
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvel >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()
printf '%-26s %8s %8s %7s %7s %7s  %s\n' case "old s" "new s" ratio "min" "max" outputs
for gen in "$root"/bench/gen/*.py; do
  name=$(basename "$gen" .py)
  [[ -n "${2:-}" && "$name" != *"$2"* ]] && continue
  dir="$work/$name"
  mkdir -p "$dir"
  python3 "$gen" "$dir"
  python3 "$root/bench/paired.py" "$old" "$build/quorvel" "$dir" "$name" || failed+=("$name")
  rm -rf "$dir"
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "outputs differ: ${failed[*]}" >&2
  exit 1
fi
