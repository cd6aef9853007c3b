#!/usr/bin/env bash
# Times the window's recursive Search command against find on generated
# trees of 10k and 100k files (made once, as bench/common.sh lays them out,
# and kept for later runs): bench/run_search_command.sh [benchmark flags]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
. "$root/bench/common.sh"

args=()
for size in 10000 100000; do
  name="$((size / 1000))k"
  tree=$(bench_tree "$size")
  echo "$name: $(cat "$tree.json")"
  args+=("$name=$tree")
done
bench_build "$build" search_command_bench
"$build/bin/search_command_bench" "$@" "${args[@]}"
