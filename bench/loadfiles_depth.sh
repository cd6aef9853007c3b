#!/usr/bin/env bash
# loadfiles_depth.sh [DEPTH] [RUNS]: the collection's search (loadfiles_driver)
# against tarnwick-find -r on a chain DEPTH folders deep (default 10,000),
# interleaved, RUNS rounds (default 3): the median seconds of each and their
# ratio. Both walk the same one-pass walk, so depth should cost both alike.
set -euo pipefail
source "$(dirname "$0")/common.sh"

depth=${1:-10000}
runs=${2:-3}
build=${BUILD_DIR:-$bench_dir/../build}
bench_build "$build" loadfiles_driver tarnwick-find
tree="$bench_trees/deep-$depth"
[ -f "$tree/done" ] || python3 "$bench_dir/gen_shapes.py" deep "$tree" "$depth"

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

collection=() find=()
for _ in $(seq "$runs"); do
  collection+=("$(seconds "$build/bin/loadfiles_driver" "$tree" '*.mp3')")
  find+=("$(seconds "$build/bin/tarnwick-find" -r "$tree" '*.mp3')")
done
c=$(printf '%s\n' "${collection[@]}" | median)
f=$(printf '%s\n' "${find[@]}" | median)
printf 'depth %s: collection %.3f s, tarnwick-find %.3f s, ratio %.2f\n' "$depth" "$c" "$f" "$(echo "$c / $f" | bc -l)"
