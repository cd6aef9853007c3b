#!/usr/bin/env bash
# Takes the README's picture of the Windows build's window under Wine: the
# same steps as scripts/screenshot.sh (a generated sample tree, its folder
# typed, the subfolder box ticked, Search pressed with Alt+S), on a virtual
# display of its own.
#
#   scripts/screenshot-windows.sh [OUT.png]   (default docs/screenshot-windows.png)
#
# Needs `make windows` first (WIN_BUILD_DIR, default build-win64/), Wine,
# Xvfb, xdotool and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WIN_BUILD_DIR:-$root/build-win64}
out=${1:-$root/docs/screenshot-windows.png}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-winshot-XXXXXX")
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A small sample tree; Wine's Z: is "/".
python3 "$root/bench/gen_tree.py" "$work/Music" "${SAMPLE_FILES:-300}" --seed "${SAMPLE_SEED:-3}" >/dev/null
folder="Z:${work//\//\\}\\Music"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(head -1 "$work/display")"

# The grid writes dates in the user's locale; the picture uses a common one.
LC_ALL=${SCREENSHOT_LOCALE:-en_US.UTF-8} "$root/cmake/wine-run.sh" "$build/wineprefix" \
  "$build/bin/tarnwick.exe" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Tarnwick$' | head -1)
xdotool windowfocus --sync "$window"
sleep 1

# The tab order runs grid, Search, pattern, subfolders, folder.
xdotool key --delay 100 Tab Tab Tab Tab
xdotool key ctrl+a
xdotool type --delay 20 "$folder"
xdotool key --delay 100 shift+Tab space
xdotool key alt+s
sleep "${SETTLE_SECONDS:-3}"

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "saved $out (folder $folder)"
