#!/usr/bin/env bash
# Installs the library into a temporary prefix, builds a small project
# outside the source tree against it (with CMake and with pkg-config), and
# runs both builds over a temporary folder.
# consumer_test.sh BUILD_DIR PROJECT_DIR
set -euo pipefail
build=$1 project=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" --component Development >/dev/null
if find "$work/prefix" -path '*/platform/posix*' | grep -q .; then
  echo "the platform layer's own headers were installed"; exit 1
fi
cp -r "$project" "$work/src"

cmake -S "$work/src" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
pc=$(dirname "$(find "$work/prefix" -name tarnwick.pc)")
# shellcheck disable=SC2046  # the flags are words
c++ -std=c++20 -o "$work/list_files_pc" "$work/src/main.cpp" $(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs tarnwick)

tree=$work/tree
mkdir -p "$tree/sub"
printf 'abc' >"$tree/a.txt"
printf '12345' >"$tree/sub/B.TXT"
printf 'x' >"$tree/c.log"
touch -d '2001-02-03 04:05:06 UTC' "$tree/a.txt" "$tree/sub/B.TXT"
expected='B.TXT 5 2001-02-03T04:05:06Z
a.txt 3 2001-02-03T04:05:06Z'
for program in "$work/build/list_files" "$work/list_files_pc"; do
  actual=$("$program" "$tree" '*.txt')
  if [ "$actual" != "$expected" ]; then
    printf '%s printed:\n%s\nexpected:\n%s\n' "$program" "$actual" "$expected"
    exit 1
  fi
done
