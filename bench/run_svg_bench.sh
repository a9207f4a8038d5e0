#!/usr/bin/env bash
# Times quorvel-svg (release build) on a generated 200,000-atom scene, as a
# still picture and as a 5-frame animation, and on two harder shapes of the
# same size: all atoms on one spot, and the scene with one ball of radius
# 400 added. Prints for each: seconds, input MB, output MB, peak MB and the
# exit status. A failed run fails the script.
# Usage: bash bench/run_svg_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvel-svg >/dev/null
bin="$build/quorvel-svg"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/svg/scene_200k.py" "$work" 5

status=0
printf '%-24s %8s %8s %8s %8s %6s\n' case seconds "in MB" "out MB" "peak MB" status
run() {
  local name=$1 inputs=$2
  shift 2
  local start end code=0
  start=$(date +%s.%N)
  (cd "$work" && /usr/bin/time -f '%M' -o .peak "$bin" "$@" -o out.svg 2>.stderr) || code=$?
  end=$(date +%s.%N)
  awk -v n="$name" -v s="$start" -v e="$end" -v i="$(cat $inputs | wc -c)" \
      -v o="$(wc -c < "$work/out.svg" 2>/dev/null || echo 0)" -v p="$(tail -n 1 "$work/.peak")" -v c="$code" \
      'BEGIN { printf "%-24s %8.3f %8.1f %8.1f %8.1f %6d\n", n, e - s, i/1e6, o/1e6, p/1024, c }'
  if (( code != 0 )); then status=1; cat "$work/.stderr"; fi
}
run scene_200k "$work/l0.bs"
run scene_200k_animate_5 "$work/l0.bs $work/l0.mv" --animate
run one_spot_200k "$work/one_spot.bs" one_spot.bs
run huge_ball_200k "$work/huge_ball.bs" huge_ball.bs
exit $status
