#!/usr/bin/env bash
# Coverage-guided fuzzing campaigns, built with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and the merge of what they
# found into the corpus that the normal tests replay.
# Usage:
#   bash tests/fuzz/run_campaign.sh [TARGET] SECONDS [JOBS [libFuzzer flags...]]
#   bash tests/fuzz/run_campaign.sh TARGET merge
#   e.g. bash tests/fuzz/run_campaign.sh 600 1 -use_value_profile=1 -max_len=8192
#        bash tests/fuzz/run_campaign.sh real_text 1800
# TARGET is one of
#   run          a whole run of the program (the default)
#   real_text    reading real numbers: quick routes against the exact route
#   fixed_write  the fW.D edit and fixed blocks: quick route against general
#   line_split   the line reader, in blocks of any size, against a plain reading
# The kept corpus of a target is tests/fuzz/corpus (run) or
# tests/fuzz/corpus_TARGET; a campaign starts from it and works in
# build-fuzz/corpus_TARGET. "merge" then adds to the kept corpus, minimised
# by libFuzzer's -merge=1, the small inputs that reach new edges: commit them
# so that every test build replays what the campaigns reached.
# JOBS=1 (the default) fuzzes in this process; more jobs run as parallel
# worker processes that share the corpus folder.
# Seeds of "run": the kept corpus and every end-to-end case, each with the
# drawing mode of its arguments. New findings land in build-fuzz/artifacts;
# minimise one with
#   build-fuzz/fuzz_run -minimize_crash=1 -runs=10000 build-fuzz/artifacts/<file>
# (a slow input: add -timeout=2) and keep it in the corpus and, where its
# effect is visible, as an end-to-end case.
# The instrumented build runs about twenty times slower than a release build:
# time a timeout with build/quorvel before calling it a hang. Inputs whose
# cost is quadratic by nature (thousands of coincident surface segments or
# atoms) can pass 5 seconds here; add e.g. -timeout=15 to go on past them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
target=run
if [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
case "$target" in
  run | real_text | fixed_write | line_split) ;;
  *)
    echo "unknown fuzz target: $target (run, real_text, fixed_write or line_split)" >&2
    exit 2
    ;;
esac
kept="$root/tests/fuzz/corpus_$target"
[[ "$target" == run ]] && kept="$root/tests/fuzz/corpus"
out="$root/build-fuzz"
work="$out/corpus_$target"
mkdir -p "$work" "$out/artifacts" "$kept"

# The whole run needs every source; the differential targets the text engine.
if [[ "$target" == run ]]; then
  sources=$(find "$root/src/files" "$root/src/convert" -name '*.cpp')
else
  sources=$(find "$root/src/files/text" -name '*.cpp')
fi
# shellcheck disable=SC2086
clang++ -std=c++20 -O1 -g -pthread -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -fno-sanitize=vptr -ffp-contract=off -fno-fast-math -DQUORVEL_VERSION='"fuzz"' -I"$root/src/files" -I"$root/src/convert" \
  $sources "$root/tests/fuzz/fuzz_$target.cpp" -o "$out/fuzz_$target"

if [[ "${1:-}" == merge ]]; then
  # Only inputs under 8 KB, and only new edges (not new hit counts), count:
  # the kept corpus stays a few hundred small files that every test build
  # replays in seconds.
  small="$out/merge_candidates_$target"
  rm -rf "$small"
  mkdir -p "$small"
  find "$work" -type f -size -8k -exec cp {} "$small/" \;
  "$out/fuzz_$target" -merge=1 -use_counters=0 -timeout=15 -rss_limit_mb=2048 "$kept" "$small"
  rm -rf "$small"
  echo "kept corpus $kept: $(find "$kept" -type f | wc -l) files"
  exit 0
fi
seconds=${1:-600}
jobs=${2:-1}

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

cp "$kept"/* "$work/" 2>/dev/null || true
if [[ "$target" == run ]]; then
  for case in "$root"/tests/e2e/cases/*/; do
    name=INCOOR
    mode=""
    if [[ -f "$case/args" ]]; then
      { IFS= read -r first || true; IFS= read -r mode || true; } < "$case/args"
      [[ "${first// /}" != "" ]] && name=$first
    fi
    input="$case/in/$name"
    [[ -f "$input" ]] || continue
    seed="$work/seed_$(basename "$case")"
    { modeByte "$mode"; cat "$input"
      if [[ -f "$case/in/ATOMR" ]]; then printf '\n@@ATOMR@@\n'; cat "$case/in/ATOMR"; fi; } > "$seed"
  done
fi

parallel=()
if (( jobs > 1 )); then parallel=(-jobs="$jobs" -workers="$jobs"); fi
dict=()
[[ "$target" == run ]] && dict=(-dict="$root/tests/fuzz/quorvel.dict")
cd "$out"
"$out/fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -max_len=65536 "${parallel[@]}" "${@:3}" \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$work"
