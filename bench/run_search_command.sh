#!/usr/bin/env bash
# Times the window's recursive Search command against find on generated
# trees of 10k and 100k files (made once under the temp folder and kept for
# later runs): bench/run_search_command.sh [benchmark flags]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
trees=${BENCH_TREES:-${TMPDIR:-/tmp}/tarnwick-bench-6}

mkdir -p "$trees"
args=()
for size in 10000 100000; do
  name="$((size / 1000))k"
  if [ ! -d "$trees/$name" ]; then
    python3 "$root/bench/gen_tree.py" "$trees/$name" "$size" --seed 1 > "$trees/$name.json"
  fi
  echo "$name: $(cat "$trees/$name.json")"
  args+=("$name=$trees/$name")
done
cmake --build "$build" --target search_command_bench -j2 >/dev/null
"$build/bin/search_command_bench" "$@" "${args[@]}"
