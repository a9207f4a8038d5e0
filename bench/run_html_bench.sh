#!/usr/bin/env bash
# Times quorvel-html (release build) and its pages in headless Chromium with
# software rendering: the 200,000-atom scene of run_svg_bench.sh and a
# 2,000-atom scene with a 500-frame movie. For each it prints the seconds
# (wall clock and processor) and peak MB of writing the page and its size, then, from
# bench/html/time_page.js, the first picture, a redraw after a turn and (with
# the movie) a frame step; and the same 200,000 atoms as a crystal, whose
# cell the page then repeats 2 x 2 x 2 (1.6 million balls): the first
# picture and a redraw of the repeats. Needs python3, GNU time, Node,
# chromium and the browser tests' client (npm ci in tests/html).
# Usage: bash bench/run_html_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
chromium=$(command -v chromium || command -v chromium-browser)
client="$root/tests/html/node_modules/puppeteer-core"
[[ -d $client ]] || { echo "run \"npm ci\" in tests/html first" >&2; exit 1; }
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvel-html >/dev/null
bin="$build/quorvel-html"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scene_200k" "$work/movie_2000x500" "$work/crystal_200k"
python3 "$root/bench/svg/scene_200k.py" "$work/scene_200k"
python3 "$root/bench/html/movie_2000.py" "$work/movie_2000x500"
python3 "$root/bench/html/crystal_200k.py" "$work/crystal_200k"

for case in scene_200k movie_2000x500 crystal_200k; do
  dir="$work/$case"
  start=$(date +%s.%N)
  (cd "$dir" && /usr/bin/time -f '%U %S %M' -o .peak "$bin" -o page.html)
  end=$(date +%s.%N)
  read -r user system peak < <(tail -n 1 "$dir/.peak")
  awk -v n="$case" -v s="$start" -v e="$end" -v o="$(wc -c < "$dir/page.html")" -v p="$peak" -v c="$user $system" \
    'BEGIN { split(c, t, " "); printf "%s: page written in %.2f s (%.2f s of processor), %.1f MB, peak %.0f MB\n",
             n, e - s, t[1] + t[2], o / 1e6, p / 1024 }'
  printf '%s: ' "$case"
  repeat=()
  [[ $case == crystal_200k ]] && repeat=(2,2,2)
  node "$root/bench/html/time_page.js" "$dir/page.html" "$chromium" "$client" "${repeat[@]}"
done
