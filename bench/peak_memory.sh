#!/usr/bin/env bash
# Peak memory of a search that finds N files (default 1,000,000): a flat
# folder of N files searched for "*" with loadfiles_driver, against the same
# driver on an empty folder. Prints bytes per found file, the average length
# of the names the collection holds, and what is left per file object.
#
#   bench/peak_memory.sh [-n FILES] [-d DRIVER] [-k]
#
# The folder is made under $TARNWICK_BENCH_DIR (default: a folder in the
# temp folder) and deleted afterwards unless -k is given.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
files=1000000
driver=""
keep=0
while getopts "n:d:k" option; do
  case $option in
    n) files=$OPTARG ;;
    d) driver=$OPTARG ;;
    k) keep=1 ;;
    *) sed -n '2,10p' "$0"; exit 2 ;;
  esac
done
. "$here/common.sh"
driver=$(bench_driver "$driver")
[ -x "$driver" ] || { echo "no driver at $driver" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time: scripts/install-deps.sh)" >&2; exit 1; }
trees=$bench_trees
flat="$trees/flat-$files"
empty="$trees/flat-empty"
mkdir -p "$trees" "$empty"

if [ ! -f "$flat.done" ]; then
  rm -rf "$flat"
  echo "making $files files in $flat ..." >&2
  python3 - "$flat" "$files" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
os.makedirs(folder)
words = ["track", "song", "live", "demo", "remaster", "notes", "photo", "report"]
for i in range(count):
    os.close(os.open(os.path.join(folder, f"{words[i % len(words)]} {i:07d}.mp3"), os.O_CREAT | os.O_WRONLY, 0o644))
PY
  touch "$flat.done"
fi

peak_kb() { /usr/bin/time -f '%M' "$driver" "$1" '*' 2>&1 >/dev/null | tail -1; }
found=$("$driver" "$flat" '*')
base=$(peak_kb "$empty")
peak=$(peak_kb "$flat")
# The collection holds "B:\" + name for every file.
names=$(ls -f "$flat" | awk '$0 != "." && $0 != ".." { total += length($0) + 3; n++ } END { printf "%.1f", total / n }')
awk -v found="$found" -v base="$base" -v peak="$peak" -v names="$names" 'BEGIN {
  per = (peak - base) * 1024 / found
  printf "found %d files; peak %.1f MB, empty folder %.1f MB\n", found, peak / 1024, base / 1024
  printf "%.1f bytes per file, names %.1f bytes on average: %.1f bytes per file object besides its name\n", per, names, per - names
}'
[ "$keep" -eq 1 ] || rm -rf "$flat" "$flat.done" "$empty"
