#!/usr/bin/env bash
# Times whole runs of the release binary on large generated inputs.
# Every bench/gen/<case>.py writes one case into the folder it is given
# (the structure file, optionally "args" with one argument per line and an
# "ATOMR"); this script builds quorvel, runs each case in a fresh folder and
# prints: case, input MB, seconds, input MB/s, output MB, output MB/s, peak MB
# and the exit status. Every case must end with status 0: a failed case shows
# its standard error, and the script then ends with status 1.
# Needs python3 and GNU time (/usr/bin/time, Debian package "time").
# Usage: bash bench/run_bench.sh [case-name-substring]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ ! -x /usr/bin/time ]]; then
  echo "run_bench.sh needs GNU time as /usr/bin/time (Debian package \"time\")" >&2
  exit 1
fi
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvel >/dev/null
bin="$build/quorvel"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()
printf '%-28s %9s %8s %9s %9s %9s %8s %6s\n' case "in MB" seconds "in MB/s" "out MB" "out MB/s" "peak MB" status
for gen in "$root"/bench/gen/*.py; do
  name=$(basename "$gen" .py)
  [[ -n "${1:-}" && "$name" != *"$1"* ]] && continue
  dir="$work/$name"
  mkdir -p "$dir"
  python3 "$gen" "$dir"
  args=()
  [[ -f "$dir/args" ]] && mapfile -t args < "$dir/args"
  input=$(find "$dir" -maxdepth 1 -type f ! -name args -printf '%s\n' | awk '{s+=$1} END {print s}')
  status=0
  start=$(date +%s.%N)
  (cd "$dir" && /usr/bin/time -f '%M' -o "$dir/.peak" "$bin" "${args[@]}" >"$dir/.stdout" 2>"$dir/.stderr") ||
    status=$?
  end=$(date +%s.%N)
  output=$(cat "$dir/l0.bs" "$dir/l0.mv" "$dir/.stdout" 2>/dev/null | wc -c || true)
  peak=$(tail -n 1 "$dir/.peak")
  awk -v n="$name" -v i="$input" -v o="$output" -v s="$start" -v e="$end" -v p="$peak" -v x="$status" 'BEGIN {
    t = e - s; if (t <= 0) t = 1e-9;
    printf "%-28s %9.1f %8.3f %9.1f %9.1f %9.1f %8.1f %6d\n", n, i/1e6, t, i/1e6/t, o/1e6, o/1e6/t, p/1024, x }'
  if [[ $status -ne 0 ]]; then
    failed+=("$name")
    sed 's/^/    /' "$dir/.stderr"
  fi
  rm -rf "$dir"
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
