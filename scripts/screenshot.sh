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

source "$(dirname "$0")/screenshot-common.sh"
build=${BUILD_DIR:-$root/build}
menu=0
if [ "${1:-}" = "--context-menu" ]; then
  menu=1
  shift
fi
if [ $menu = 1 ]; then out=${1:-$root/docs/context-menu.png}; else out=${1:-$root/docs/screenshot.png}; fi

start_window "$build/bin/tarnwick"
search_sample 50 2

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
