#!/usr/bin/env bash
# Starts a coverage-guided fuzzing campaign over a whole run, built with
# clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: bash tests/fuzz/run_campaign.sh SECONDS [JOBS]
# Seeds: the kept corpus and every end-to-end case. New findings land in
# build-fuzz/artifacts; minimise one with
#   build-fuzz/fuzz_run -minimize_crash=1 -runs=10000 build-fuzz/artifacts/<file>
# and keep it under tests/fuzz/corpus/ (and as an end-to-end case).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
jobs=${2:-1}
out="$root/build-fuzz"
mkdir -p "$out/corpus" "$out/artifacts"

sources=$(find "$root/src" -name '*.cpp' ! -name main.cpp)
# shellcheck disable=SC2086
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -ffp-contract=off -DQUORVEL_VERSION='"fuzz"' -I"$root/src" \
  $sources "$root/tests/fuzz/fuzz_run.cpp" -o "$out/fuzz_run"

# Seeds: mode byte 0 (no drawing mode), the structure file, the ATOMR file.
cp "$root"/tests/fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
for case in "$root"/tests/e2e/cases/*/; do
  input=$(find "$case/in" -maxdepth 1 -type f ! -name 'l0.*' ! -name ATOMR 2>/dev/null | head -n 1)
  [[ -n "$input" ]] || continue
  seed="$out/corpus/seed_$(basename "$case")"
  { printf '\0'; cat "$input"; if [[ -f "$case/in/ATOMR" ]]; then printf '\n@@ATOMR@@\n'; cat "$case/in/ATOMR"; fi; } > "$seed"
done

cd "$out"
"$out/fuzz_run" -dict="$root/tests/fuzz/quorvel.dict" -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -max_len=65536 -jobs="$jobs" -workers="$jobs" \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$out/corpus"
