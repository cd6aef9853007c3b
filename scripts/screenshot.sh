#!/usr/bin/env bash
# Takes the README's pictures of the window: starts it on a virtual display,
# types the folder of a generated sample tree, ticks the subfolder box,
# presses Search with its access key as a user would, and saves a PNG.
# With --context-menu it then sorts by size with a header click and opens
# the context menu over a result with a right click.
#
#   scripts/screenshot.sh [OUT.png]                  (default docs/screenshot.png)
#   scripts/screenshot.sh --context-menu [OUT.png]   (default docs/context-menu.png)
#
# Needs a build (BUILD_DIR, default build/), Xvfb, xdotool and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
menu=0
if [ "${1:-}" = "--context-menu" ]; then
  menu=1
  shift
fi
if [ $menu = 1 ]; then out=${1:-$root/docs/context-menu.png}; else out=${1:-$root/docs/screenshot.png}; fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-shot-XXXXXX")
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A small sample tree; the layer reaches a host folder /x/y as Z:\x\y.
python3 "$root/bench/gen_tree.py" "$work/Music" "${SAMPLE_FILES:-300}" --seed "${SAMPLE_SEED:-3}" >/dev/null
folder="Z:${work//\//\\}\\Music"

# A display of its own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(head -1 "$work/display")"

# The grid writes dates in the user's locale; the picture uses a common one.
LC_ALL=${SCREENSHOT_LOCALE:-en_US.UTF-8} "$build/bin/tarnwick" >/dev/null 2>&1 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Tarnwick$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5

# The tab order runs grid, Search, pattern, subfolders, folder.
xdotool key --delay 50 Tab Tab Tab Tab
xdotool key ctrl+a
xdotool type --delay 20 "$folder"
xdotool key --delay 50 shift+Tab space
xdotool key alt+s
sleep "${SETTLE_SECONDS:-2}"

mkdir -p "$(dirname "$out")"
if [ $menu = 0 ]; then
  import -window "$window" "$out"
  echo "saved $out (folder $folder)"
  exit 0
fi

# Points inside the grid, in pixels from the window's corner: the header of
# the FileSize column, and the third row.
xdotool mousemove --window "$window" 250 138 click 1
sleep 0.3
xdotool mousemove --window "$window" 60 196 click 3
sleep 0.5
# The menu is a window of its own: take the screen where the window lies.
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "saved $out (folder $folder)"
