#!/usr/bin/env bash
# Proves that reading the dates of device nodes, sockets and FIFOs opens none
# of them: tarnwick-find lists /dev (every file's size and both dates) under
# strace, and any open of a name below /dev other than a path-only one
# (O_PATH) or the folder's own listing fails the run.
# Usage: bench/device_opens.sh BUILD_DIR   (exit 77: strace cannot run here)
set -euo pipefail
build=${1:?build folder}
program="$build/bin/tarnwick-find"
command -v strace >/dev/null || { echo "needs strace (Debian package strace: scripts/install-deps.sh)" >&2; exit 77; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
strace -f -qq -e trace=open,openat,openat2 -o "$log" true 2>/dev/null || { echo "strace may not trace here" >&2; exit 77; }

# The leak checker of a sanitizer build cannot run under ptrace; the other
# tests check for leaks.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -qq -e trace=open,openat,openat2 -o "$log" "$program" -r /dev '*' >/dev/null 2>&1
opened=$(grep -E '"/dev/[^"]*"' "$log" | grep -v -e O_PATH -e O_DIRECTORY || true)
listed=$(grep -c -E '"/dev/[^"]*".*O_PATH' "$log" || true)
if [ -n "$opened" ]; then
  echo "opened for reading:" >&2
  echo "$opened" | head -20 >&2
  exit 1
fi
echo "no device node opened; $listed names below /dev reached by path only"
