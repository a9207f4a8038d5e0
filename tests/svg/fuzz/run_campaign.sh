#!/usr/bin/env bash
# Starts a coverage-guided fuzzing campaign over a whole quorvel-svg run,
# built with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: bash tests/svg/fuzz/run_campaign.sh SECONDS [libFuzzer flags...]
# Seeds: the kept corpus and every example's expected scene and movie. New
# findings land in build-svg-fuzz/artifacts; keep each one, minimised
# (-minimize_crash=1), in tests/svg/fuzz/corpus/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-600}
out="$root/build-svg-fuzz"
mkdir -p "$out/corpus" "$out/artifacts"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined,float-cast-overflow \
  -fno-sanitize-recover=undefined,float-cast-overflow -ffp-contract=off -fno-fast-math \
  -pthread -DQUORVEL_VERSION='"fuzz"' -I"$root/src/files" -I"$root/src/draw" "$root"/src/files/*/*.cpp "$root"/src/draw/{svg,cli}/*.cpp \
  "$root/tests/svg/fuzz/fuzz_svg.cpp" \
  -o "$out/fuzz_svg"
cp "$root"/tests/svg/fuzz/corpus/* "$out/corpus/"
for example in "$root"/examples/*/out; do
  seed="$out/corpus/seed_$(basename "$(dirname "$example")")"
  # Option byte 3 animates the movie where there is one.
  { printf '\3'; cat "$example/l0.bs"
    if [[ -f "$example/l0.mv" ]]; then printf '\n@@MOVIE@@\n'; cat "$example/l0.mv"; fi; } > "$seed"
done
cd "$out"
"$out/fuzz_svg" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 "${@:2}" \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$out/corpus"
