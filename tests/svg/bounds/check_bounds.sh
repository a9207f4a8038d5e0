#!/usr/bin/env bash
# quorvel-svg under a memory limit (ulimit -v) far below what its inputs
# would take if they were kept whole: an endless device, a line of 100 MB,
# millions of distinct record kinds and a scene too large for the limit.
# Each must end with exit status 2 and one error line, never with an abort.
# Usage: bash tests/svg/bounds/check_bounds.sh QUORVEL_SVG_BINARY
set -uo pipefail
binary=$1
work=$(mktemp -d /tmp/quorvel-svg-bounds-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
limit_kb=60000

# run NAME COMMAND...: runs a pipeline under the memory limit, keeping
# quorvel-svg's status and standard error.
run() {
  local name=$1
  shift
  (ulimit -v "$limit_kb"; "$@") 2>"$work/err"
  status=$?
  current=$name
}

# expect STATUS LAST_LINE [PATTERN]: the last run's status and last line of
# standard error; PATTERN, when given, must match some line too.
expect() {
  local want_status=$1 want_last=$2 pattern=${3:-}
  local last longest
  last=$(tail -n 1 "$work/err")
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' "$work/err")
  local ok=1
  [[ "$status" == "$want_status" && "$last" == "$want_last" ]] || ok=0
  [[ -z "$pattern" ]] || grep -q -- "$pattern" "$work/err" || ok=0
  (( longest <= 200 )) || ok=0
  if (( ok )); then
    echo "ok   $current"
  else
    echo "FAIL $current: status $status (want $want_status), longest line $longest, stderr ends:"
    tail -n 3 "$work/err" | cut -c 1-300
    echo "     want last line: $want_last"
    failures=$((failures + 1))
  fi
  if [[ -e l0.svg ]]; then
    echo "FAIL $current: a picture was left"
    failures=$((failures + 1))
    rm -f l0.svg
  fi
}

# An endless device: no text file, refused at its first line.
run dev_zero "$binary" /dev/zero
expect 2 "quorvel-svg: cannot read /dev/zero: line 1 holds a NUL byte, which no text file has"

# One line of 100 MB: its head is read, the rest streamed past; the kind
# named in the warning is cut short.
run one_long_line bash -c "(echo 'atom C 0 0 0'; head -c 100000000 /dev/zero | tr '\\0' k) | '$binary' /dev/stdin"
expect 2 "quorvel-svg: no atom of /dev/stdin has a spec record, so there is nothing to draw" \
  "line 2: a line longer than 1048576 bytes; only its head is read"

# Four million records of as many kinds: past the shown warnings, new kinds
# are counted, not kept.
run many_kinds bash -c "(echo 'atom C 0 0 0'; seq 4000000 | sed 's/^/kind/') | '$binary' /dev/stdin"
expect 2 "quorvel-svg: no atom of /dev/stdin has a spec record, so there is nothing to draw" \
  "more warnings not shown"

# Three million atoms do not fit in the limit: out of memory, said in one line.
run out_of_memory bash -c "seq 3000000 | sed 's/.*/atom C & 0 0/' | '$binary' /dev/stdin"
expect 2 "quorvel-svg: out of memory"

if (( failures > 0 )); then
  echo "$failures of the bounds checks failed"
  exit 1
fi
