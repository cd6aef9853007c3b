#!/usr/bin/env bash
# The window's recursive Search command on the generated 10k and 100k trees
# (bench/common.sh), in one run: the Qt window on Linux (search_command_bench)
# and the Win32 window under Wine (search_command_win32), split into search
# and grid, and the cost of one system call on each: GetFileAttributesA under
# Wine, stat on Linux.
#   bench/run_search_command_windows.sh [SIZE...]   (default: 10000 100000)
# TARNWICK_BENCH_PATTERNS="*.mp3" times fewer patterns under Wine, where a
# grid of many rows takes long.
# Needs both builds: build/ (BUILD_DIR) and build-win64/ (WIN_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
winbuild=${WIN_BUILD_DIR:-$root/build-win64}
. "$root/bench/common.sh"

linux=()
wine=()
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000)
for size in "${sizes[@]}"; do
  name="$((size / 1000))k"
  tree=$(bench_tree "$size")
  linux+=("$name=$tree")
  wine+=("$name=Z:${tree//\//\\}")
done
bench_build "$build" search_command_bench
cmake --build "$winbuild" --target search_command_win32 -j2 >/dev/null

echo "== Linux, Qt window"
"$build/bin/search_command_bench" --benchmark_filter='SearchCommand|StatCall' \
  --benchmark_counters_tabular=true "${linux[@]}"
echo "== Wine, Win32 window"
"$root/cmake/wine-run.sh" "$winbuild/wineprefix" --display "$winbuild/bin/search_command_win32.exe" "${wine[@]}"
