#!/usr/bin/env bash
# Runs a command on a folder served through the slow file system
# (bench/slowfs.cpp), as on a share reached over a network: mounts it at a
# temporary mount point, runs the command with every "{}" among its
# arguments replaced by that mount point (it is also in $SLOWFS_MOUNT), and
# unmounts it afterwards, also when interrupted.
#
#   bench/slowfs.sh [--delay MICROSECONDS] SOURCE COMMAND [ARGS...]
#
# Example: bench/slowfs.sh --delay 1000 /tmp/tree find {} -name '*.mp3'
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/common.sh"
delay=1000
if [ "${1:-}" = --delay ]; then delay=$2; shift 2; fi
if [ $# -lt 2 ]; then sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; fi
source_dir="$(realpath "$1")"
shift

work="$(mktemp -d)"
mount="$work/mount"
trap 'slowfs_unmount "$mount"; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
slowfs_build "$work/slowfs"
slowfs_mount "$work/slowfs" "$delay" "$source_dir" "$mount"
export SLOWFS_MOUNT="$mount"
args=()
for arg in "$@"; do args+=("${arg//\{\}/$mount}"); done
"${args[@]}"
