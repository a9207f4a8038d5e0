#!/usr/bin/env bash
# Faults that the end-to-end case folders cannot describe: standard output on
# a full device, a FIFO as the structure file, a movie file that hits the
# file-size limit half way, and memory that runs out. Each must end with
# exit status 2 and a diagnostic naming what failed and what was written,
# never with status 0 and lost output.
# Usage: bash tests/faults/output_faults.sh QUORVEL_BINARY CASES_DIR [--sanitized]
# --sanitized leaves out the memory limit, which the sanitizers' shadow memory
# does not allow (the plain build runs that case).
set -uo pipefail
binary=$1
cases=$2
sanitized=${3:-}
work=$(mktemp -d /tmp/quorvel-faults-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# expect NAME STATUS STDERR: compares the last run's status and stderr.
expect() {
  local name=$1 want_status=$2 want_err=$3
  local got_err
  got_err=$(cat "$work/err")
  if [[ "$status" != "$want_status" || "$got_err" != "$want_err" ]]; then
    echo "FAIL $name: status $status (want $want_status), stderr: $got_err"
    echo "     want stderr: $want_err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# Standard output on a full device: the report is lost, so the run fails,
# but the conversion is finished and put in place, and the line says so.
cp "$cases/water_scene/in/INCOOR" .
"$binary" >/dev/full 2>"$work/err"
status=$?
expect stdout_full 2 "quorvel: cannot write standard output: No space left on device; l0.bs was written"
if ! cmp -s l0.bs "$cases/water_scene/out/l0.bs"; then
  echo "FAIL stdout_full: l0.bs is not the scene of the run"
  failures=$((failures + 1))
fi

# A FIFO without a writer: refused at once instead of waiting for one.
rm -rf ./* && mkfifo pipe
timeout 10 "$binary" pipe >/dev/null 2>"$work/err"
status=$?
expect structure_fifo 2 "quorvel: cannot read pipe: not a regular file; l0.bs and l0.mv were not touched"

# The movie file hits the file-size limit (one 1024-byte block) while the
# scene file stays below it: with the limit signal ignored the write fails
# with "File too large", as it would on a full disk. Nothing is put in place,
# and no temporary file is left.
rm -rf ./* && cp "$cases/movie_molecule_steps/in/INCOOR" .
for step in 1 2 3 4 5 6 7 8; do
  sed -n '/^df            x/,/^df  bin/p' "$cases/movie_molecule_steps/in/INCOOR" | head -n 5
done >> INCOOR
(trap '' XFSZ; ulimit -f 1; exec "$binary") >/dev/null 2>"$work/err"
status=$?
expect movie_file_too_large 2 "quorvel: cannot write l0.mv: File too large; l0.bs and l0.mv were not touched"
if [[ "$(ls -A | grep -vx err)" != "INCOOR" ]]; then
  echo "FAIL movie_file_too_large: the folder holds $(ls -A | grep -vx err | tr '\n' ' ')"
  failures=$((failures + 1))
fi

# Memory runs out (ulimit -v): one line and exit status 2, and nothing is
# put in place.
if [[ $sanitized == --sanitized ]]; then
  echo "out_of_memory: left to the plain build"
else
  rm -rf ./* && { echo header; echo '$coordinates'
    awk 'BEGIN { for (i = 0; i < 400000; i++) printf "C         %20.14f%20.14f%20.14f\n", i * 3, 0, 0 }'
    echo '$end'; } > INCOOR
  (ulimit -v 12000; exec "$binary") >/dev/null 2>"$work/err"
  status=$?
  expect out_of_memory 2 "quorvel: out of memory; l0.bs and l0.mv were not touched"
  if [[ "$(ls -A | grep -vx err)" != "INCOOR" ]]; then
    echo "FAIL out_of_memory: the folder holds $(ls -A | grep -vx err | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
fi

exit $((failures > 0))
