#!/usr/bin/env bash
# System calls per file for reading the five grid columns: strace -c of the
# driver reading N files, less a run that only gathers their names.
# Usage: bench/fileinfo_syscalls.sh BUILD_DIR [N]   (TARNWICK_BENCH_TREE and
# TMPDIR are passed on, as for the benchmark)
set -euo pipefail
build=${1:?build folder}
count=${2:-10000}
driver="$build/bin/fileinfo_columns"
command -v strace >/dev/null || { echo "needs strace (Debian package strace: scripts/install-deps.sh)" >&2; exit 1; }
. "$(dirname "$0")/common.sh"
bench_build "$build" fileinfo_columns
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

strace -f -c -o "$out/columns" "$driver" "$count" >/dev/null
strace -f -c -o "$out/list" "$driver" "$count" list >/dev/null

# strace -c rows: % time, seconds, usecs/call, calls, [errors,] syscall
calls() { awk '$NF != "total" && $1 ~ /^[0-9.]+$/ { print $NF, $4 }' "$1"; }
join -a1 -e 0 -o 0,1.2,2.2 <(calls "$out/columns" | sort) <(calls "$out/list" | sort) |
  awk -v n="$count" '{ d = $2 - $3; if (d > 0) { printf "%-16s %8.2f per file\n", $1, d / n; t += d } }
       END { printf "%-16s %8.2f per file\n", "all", t / n }' | sort -k2 -nr
