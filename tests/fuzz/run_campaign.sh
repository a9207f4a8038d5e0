#!/usr/bin/env bash
# Starts a coverage-guided fuzzing campaign over a whole run, built with
# clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: bash tests/fuzz/run_campaign.sh SECONDS [JOBS [libFuzzer flags...]]
#   e.g. bash tests/fuzz/run_campaign.sh 600 1 -use_value_profile=1 -max_len=8192
# JOBS=1 (the default) fuzzes in this process; more jobs run as parallel
# worker processes that share the corpus folder.
# Seeds: the kept corpus and every end-to-end case, each with the drawing mode
# of its arguments. New findings land in build-fuzz/artifacts; minimise one with
#   build-fuzz/fuzz_run -minimize_crash=1 -runs=10000 build-fuzz/artifacts/<file>
# (a slow input: add -timeout=2) and keep it under tests/fuzz/corpus/ and,
# where its effect is visible, as an end-to-end case.
# The instrumented build runs about twenty times slower than a release build:
# time a timeout with build/quorvel before calling it a hang. Inputs whose
# cost is quadratic by nature (thousands of coincident surface segments or
# atoms) can pass 5 seconds here; add e.g. -timeout=15 to go on past them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
jobs=${2:-1}
out="$root/build-fuzz"
mkdir -p "$out/corpus" "$out/artifacts"

sources=$(find "$root/src" -name '*.cpp' ! -name '*main.cpp')
# shellcheck disable=SC2086
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -fno-sanitize=vptr -ffp-contract=off -fno-fast-math -DQUORVEL_VERSION='"fuzz"' -I"$root/src" \
  $sources "$root/tests/fuzz/fuzz_run.cpp" -o "$out/fuzz_run"

# The first byte of an input picks the drawing mode (see fuzz_run.cpp):
# 0 none, 1 "f", 2 "b", 3 any other character.
modeByte() {
  case "$1" in
    "") printf '\0' ;;
    f*) printf '\1' ;;
    b*) printf '\2' ;;
    *) printf '\3' ;;
  esac
}

cp "$root"/tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
for case in "$root"/tests/e2e/cases/*/; do
  name=INCOOR
  mode=""
  if [[ -f "$case/args" ]]; then
    { IFS= read -r first || true; IFS= read -r mode || true; } < "$case/args"
    [[ "${first// /}" != "" ]] && name=$first
  fi
  input="$case/in/$name"
  [[ -f "$input" ]] || continue
  seed="$out/corpus/seed_$(basename "$case")"
  { modeByte "$mode"; cat "$input"
    if [[ -f "$case/in/ATOMR" ]]; then printf '\n@@ATOMR@@\n'; cat "$case/in/ATOMR"; fi; } > "$seed"
done

parallel=()
if (( jobs > 1 )); then parallel=(-jobs="$jobs" -workers="$jobs"); fi
cd "$out"
"$out/fuzz_run" -dict="$root/tests/fuzz/quorvel.dict" -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -max_len=65536 "${parallel[@]}" "${@:3}" \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$out/corpus"
