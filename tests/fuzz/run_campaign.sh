#!/usr/bin/env bash
# Coverage-guided fuzzing campaigns, built with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and the merge of what they
# found into the corpus that the normal tests replay.
# Usage:
#   bash tests/fuzz/run_campaign.sh [TARGET] SECONDS [JOBS [libFuzzer flags...]]
#   bash tests/fuzz/run_campaign.sh TARGET merge
#   bash tests/fuzz/run_campaign.sh build [FOLDER]
#   e.g. bash tests/fuzz/run_campaign.sh 600 1 -use_value_profile=1 -max_len=8192
#        bash tests/fuzz/run_campaign.sh real_text 1800
# TARGET is a row of the table in tests/fuzz/CMakeLists.txt:
#   run          a whole run of the program (the default)
#   real_text    reading real numbers: quick routes against the exact route
#   fixed_write  the fW.D edit and fixed blocks: quick route against general
#   line_split   the line reader, in blocks of any size, against a plain reading
#   svg          a whole run of quorvel-svg
# The targets are built by CMake (QUORVEL_FUZZ=ON, clang) from the same
# source lists as the programs, in build-fuzz/ or the folder that
# QUORVEL_FUZZ_BUILD names. "build" only builds every target there (the
# test fuzz.campaign_build does so; exit status 77 where clang or libFuzzer
# is missing).
# A campaign starts from the target's kept corpus and works in
# build-fuzz/corpus_TARGET. "merge" then adds to the kept corpus, minimised
# by libFuzzer's -merge=1, the small inputs that reach new edges: commit them
# so that every test build replays what the campaigns reached.
# JOBS=1 (the default) fuzzes in this process; more jobs run as parallel
# worker processes that share the corpus folder.
# Seeds of "run": the kept corpus and every end-to-end case, each with the
# drawing mode of its arguments; of "svg": the kept corpus and every
# example's scene and movie. New findings land in build-fuzz/artifacts;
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
table="$root/tests/fuzz/CMakeLists.txt"
out=${QUORVEL_FUZZ_BUILD:-$root/build-fuzz}

# The rows of the table: NAME|SOURCE|LIBRARY|CORPUS.
rows=$(sed -n 's/^  "\([a-z_]*|[^"]*\)".*/\1/p' "$table")
names=$(cut -d'|' -f1 <<<"$rows" | tr '\n' ' ')

# Configures the fuzz build and builds the targets named; exit status 77
# (or 2 for a campaign) where clang or its libFuzzer is missing.
build() {
  local missing=$1
  shift
  if ! command -v clang++ >/dev/null; then
    echo "skipped: the fuzz targets need clang++ (Debian: clang libclang-rt-14-dev)"
    exit "$missing"
  fi
  local probe
  probe=$(mktemp -d)
  if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++ -x c++ - -fsanitize=fuzzer -o "$probe/probe" 2>/dev/null; then
    rm -rf "$probe"
    echo "skipped: clang++ has no libFuzzer here (Debian: libclang-rt-14-dev)"
    exit "$missing"
  fi
  rm -rf "$probe"
  cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
  local targets=()
  for name in "$@"; do targets+=(--target "fuzz_$name"); done
  cmake --build "$out" "${targets[@]}"
}

if [[ "${1:-}" == build ]]; then
  [[ $# -gt 1 ]] && out=$2
  # shellcheck disable=SC2086
  build 77 $names
  echo "built: $names"
  exit 0
fi

target=run
if [[ $# -gt 0 && ! "$1" =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
row=$(grep "^$target|" <<<"$rows" || true)
if [[ -z "$row" ]]; then
  echo "unknown fuzz target: $target (one of: $names)" >&2
  exit 2
fi
kept="$root/$(cut -d'|' -f4 <<<"$row")"
work="$out/corpus_$target"
build 2 "$target"
mkdir -p "$work" "$out/artifacts" "$kept"

if [[ "${1:-}" == merge ]]; then
  # Only inputs under 8 KB, and only new edges (not new hit counts), count:
  # the kept corpus stays a few hundred small files that every test build
  # replays in seconds.
  small="$out/merge_candidates_$target"
  rm -rf "$small"
  mkdir -p "$small"
  find "$work" -type f -size -8k -exec cp {} "$small/" \;
  "$out/tests/fuzz/fuzz_$target" -merge=1 -use_counters=0 -timeout=15 -rss_limit_mb=2048 "$kept" "$small"
  rm -rf "$small"
  echo "kept corpus $kept: $(find "$kept" -type f | wc -l) files"
  exit 0
fi
seconds=${1:-600}
jobs=${2:-1}

# The first byte of an input of "run" picks the drawing mode (see
# fuzz_run.cpp): 0 none, 1 "f", 2 "b", 3 any other character; 4 added to
# any of these also writes l0.xyz (--xyz).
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
elif [[ "$target" == svg ]]; then
  for example in "$root"/examples/*/out; do
    seed="$work/seed_$(basename "$(dirname "$example")")"
    # Option byte 3 animates the movie where there is one.
    { printf '\3'; cat "$example/l0.bs"
      if [[ -f "$example/l0.mv" ]]; then printf '\n@@MOVIE@@\n'; cat "$example/l0.mv"; fi; } > "$seed"
  done
fi

parallel=()
if (( jobs > 1 )); then parallel=(-jobs="$jobs" -workers="$jobs"); fi
dict=()
[[ "$target" == run ]] && dict=(-dict="$root/tests/fuzz/quorvel.dict")
# Worker logs (fuzz-N.log) in a folder of the target, so that campaigns of
# several targets can run side by side.
mkdir -p "$out/logs_$target"
cd "$out/logs_$target"
"$out/tests/fuzz/fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -max_len=65536 "${parallel[@]}" "${@:3}" \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 "$work"
