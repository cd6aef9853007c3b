#!/usr/bin/env bash
# Builds the frame demo, shows it on a virtual display and saves a picture
# of its window as docs/frame-demo.png (or the file given).
# Usage: scripts/frame-demo-screenshot.sh [OUTPUT.png]
set -euo pipefail

# Inside the virtual display: start the demo, wait for its window, let it
# paint, capture the window alone, then end the demo.
if [ "${1:-}" = "--inside" ]; then
    demo="$2" output="$3"
    QT_QPA_PLATFORM=xcb "$demo" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Tarnwick frame demo$' | head -n 1)"
    sleep 1
    import -window "$window" "$output"
    exit 0
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
output="$(realpath -m "${1:-$root/docs/frame-demo.png}")"

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target frame_demo -j 2 >/dev/null
mkdir -p "$(dirname "$output")"
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$build/bin/frame_demo" "$output"
echo "saved $output"
