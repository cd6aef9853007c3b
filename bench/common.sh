# Sourced by the bench scripts: where the generated trees are kept and how
# one is made, and how a script builds the program it times.
#
# The tree layout is the one bench/BenchTrees.h reads, so every benchmark
# reuses the same trees: tree-N beside tree-N.json, the summary written
# last, so that a tree without it is incomplete and made again.
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench_trees="${TARNWICK_BENCH_DIR:-${TMPDIR:-/tmp}/tarnwick-bench}"

# bench_tree N: prints the folder of the tree of N files (seed 1), made
# first when it is missing or incomplete.
bench_tree() {
  local dir="$bench_trees/tree-$1"
  if [ ! -d "$dir" ] || [ ! -s "$dir.json" ]; then
    rm -rf "$dir" "$dir.json"
    mkdir -p "$bench_trees"
    echo "generating $dir ..." >&2
    python3 "$bench_dir/gen_tree.py" "$dir" "$1" --seed 1 >"$dir.json.part"
    mv "$dir.json.part" "$dir.json"
  fi
  echo "$dir"
}

# bench_build BUILD TARGET...: builds the targets in the build folder BUILD,
# configuring it first in a clean clone.
bench_build() {
  local build=$1
  shift
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$bench_dir/.." -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target "$@" -j2 >/dev/null
}

# bench_driver [DRIVER]: prints DRIVER when given, else the search driver of
# the build in build/ (BUILD_DIR), built first.
bench_driver() {
  if [ -n "${1:-}" ]; then
    echo "$1"
    return
  fi
  local build=${BUILD_DIR:-$bench_dir/../build}
  bench_build "$build" loadfiles_driver
  echo "$build/bin/loadfiles_driver"
}

# slowfs_build OUT: compiles the slow file system (bench/slowfs.cpp) to OUT,
# straight from its one file, so no build folder needs the benchmarks.
slowfs_build() {
  c++ -std=c++20 -O2 -o "$1" "$bench_dir/slowfs.cpp" $(pkg-config --cflags --libs fuse3)
}

# slowfs_mount PROGRAM DELAY SOURCE MOUNTPOINT: serves SOURCE at MOUNTPOINT
# with DELAY microseconds added to every request; returns once mounted.
slowfs_mount() {
  mkdir -p "$4"
  "$1" --delay "$2" "$3" "$4"
}

# slowfs_unmount MOUNTPOINT: ends the file system mounted there, if any; a
# lazy unmount when a killed command still holds it.
slowfs_unmount() {
  if mountpoint -q "$1"; then
    fusermount3 -u "$1" 2>/dev/null || fusermount3 -uz "$1"
  fi
}
