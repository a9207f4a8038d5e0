#!/usr/bin/env bash
# Times whole runs of the release binary on large generated inputs, beside
# the floor: cat reading the same input. Every bench/gen/<case>.py writes one
# case into the folder it is given (the structure file, optionally "args"
# with one argument per line and an "ATOMR"); this script builds quorvel,
# then bench/measure.py runs each case in a fresh folder, one warm-up and
# five counted rounds, and prints the medians: input and output MB, seconds
# of quorvel and of cat, their ratio, input and output MB/s, seconds on one
# processor (taskset -c 0) and the speed-up on all of them, peak memory
# and the exit status. Every case must end with status 0: a failed case
# shows its standard error, and the script then ends with status 1.
# Needs python3, GNU time (/usr/bin/time, Debian package "time") and, for the
# one-processor column, taskset (util-linux).
# Usage: bash bench/run_bench.sh [--binary PATH | --paired OLD | --option OPT] [case-name-substring]
#   --binary PATH times that build of quorvel (an older one, for a
#   comparison) instead of building the release binary of this tree.
#   --paired OLD compares the older build OLD with the release binary of
#   this tree instead: bench/paired.py runs the two in turn, pair by pair,
#   and prints the median processor seconds of each, the median ratio
#   new/old with its range, and whether both wrote the same bytes; a case
#   whose outputs differ fails. A change that must keep output and speed
#   shows "same" and ratios near 1 on every row.
#   --option OPT times what an option costs instead: bench/option_cost.py
#   runs the release binary of this tree without and with OPT (--xyz, say)
#   in turn, pair by pair, and prints the median processor seconds of each
#   and the median ratio with its range.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=""
old=""
option=""
case "${1:-}" in
  --binary) bin=$(realpath "$2"); shift 2 ;;
  --paired) old=$(realpath "$2"); shift 2 ;;
  --option) option=$2; shift 2 ;;
esac
if [[ -z "$old" && -z "$option" && ! -x /usr/bin/time ]]; then
  echo "run_bench.sh needs GNU time as /usr/bin/time (Debian package \"time\")" >&2
  exit 1
fi
if [[ -z "$bin" ]]; then
  build="$root/build-release"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target quorvel >/dev/null
  bin="$build/quorvel"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()
if [[ -n "$old" ]]; then
  printf '%-26s %8s %8s %7s %7s %7s  %s\n' case "old s" "new s" ratio "min" "max" outputs
elif [[ -n "$option" ]]; then
  printf '%-26s %8s %8s %7s %7s %7s\n' case "without" "with" ratio "min" "max"
else
  printf '%-26s %7s %7s %8s %8s %6s %8s %8s %8s %6s %7s %6s\n' case "in MB" "out MB" seconds "cat s" "x cat" \
    "in MB/s" "out MB/s" "1 cpu s" "gain" "peak MB" status
fi
for gen in "$root"/bench/gen/*.py; do
  name=$(basename "$gen" .py)
  [[ -n "${1:-}" && "$name" != *"$1"* ]] && continue
  dir="$work/$name"
  mkdir -p "$dir"
  python3 "$gen" "$dir"
  if [[ -n "$old" ]]; then
    python3 "$root/bench/paired.py" "$old" "$bin" "$dir" "$name" || failed+=("$name")
  elif [[ -n "$option" ]]; then
    python3 "$root/bench/option_cost.py" "$bin" "$option" "$dir" "$name" || failed+=("$name")
  else
    python3 "$root/bench/measure.py" "$bin" "$dir" "$name" || failed+=("$name")
  fi
  rm -rf "$dir"
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
