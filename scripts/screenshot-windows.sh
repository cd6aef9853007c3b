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

source "$(dirname "$0")/screenshot-common.sh"
build=${WIN_BUILD_DIR:-$root/build-win64}
out=${1:-$root/docs/screenshot-windows.png}

# Wine's first window takes longer to show and to take keys.
start_window "$root/cmake/wine-run.sh" "$build/wineprefix" --display "$build/bin/tarnwick.exe"
search_sample 100 3

mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "saved $out (folder $folder)"
