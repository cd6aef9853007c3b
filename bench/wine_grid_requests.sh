#!/usr/bin/env bash
# What a grid row of the Win32 window costs under Wine, counted rather than
# timed: the window's Search command (search_command_win32 --once) on a
# folder of N files and on one of 2N, each run's requests to the Wine server
# traced and its opens of the X resources file (~/.Xdefaults, which Xlib
# reads again at each default Wine's X driver asks while it is missing)
# counted, the difference divided by N. Prints requests per row, in all and
# by request, the opens per row, and each run's times.
#   bench/wine_grid_requests.sh [N]      (default 200)
# Needs the Windows build: build-win64/ (WIN_BUILD_DIR) configured with
# -DTARNWICK_BUILD_BENCH=ON, an X display (cmake/with-display.sh) and strace.
# SEARCH_COMMAND_EXE names another build of the program (an older one, to
# compare). The bars repaint by time, so a row slowed by the trace gets
# more of the window's paints than an untraced one: the window's requests
# per row bound its cost from above.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
winbuild=${WIN_BUILD_DIR:-$root/build-win64}
rows=${1:-200}
program=${SEARCH_COMMAND_EXE:-}
if [ -z "$program" ]; then
  cmake --build "$winbuild" --target search_command_win32 -j2 >/dev/null
  program=$winbuild/bin/search_command_win32.exe
fi

work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
for n in "$rows" $((2 * rows)); do
  mkdir -p "$work/tree$n/folder"
  for i in $(seq "$n"); do echo sample >"$work/tree$n/folder/row$i.mp3"; done
done
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wineboot --init >/dev/null 2>&1 || true
wineserver --wait

# One Search command on the tree of n files: "count name" lines of its
# requests in $work/requests.n, its opens of the resources file in
# $work/opens.n. The server the program starts writes the trace, so none
# may be running.
run() {
  local n=$1
  wineserver -k 2>/dev/null || true
  wineserver --wait 2>/dev/null || true
  WINEDEBUG=+server strace -f -qq -e trace=openat -e signal=none -o "$work/strace.$n" \
    wine "$program" --once "Z:${work//\//\\}\\tree$n" '*.mp3' \
    2>"$work/trace.$n" | tr -d '\r' | sed "s/^/$n files: /"
  grep -oE '^[0-9a-f]+: [a-z_]+\(' "$work/trace.$n" | awk '{print $2}' | tr -d '(' | sort | uniq -c >"$work/requests.$n"
  grep -c '/\.Xdefaults"' "$work/strace.$n" >"$work/opens.$n" || true
}

run "$rows"
run $((2 * rows))
join -1 2 -2 2 -a 2 -e 0 -o 0,1.1,2.1 <(sort -k2 "$work/requests.$rows") <(sort -k2 "$work/requests.$((2 * rows))") |
  awk -v n="$rows" '
    { d = ($3 - $2) / n; total += d; if (d >= 0.1) parts = parts sprintf("\n  %-28s %6.2f", $1, d) }
    END { printf "requests per row %.1f:%s\n", total, parts }'
echo "$(cat "$work/opens.$rows") $(cat "$work/opens.$((2 * rows))")" |
  awk -v n="$rows" '{ printf "~/.Xdefaults opens per row %.2f (%d, %d)\n", ($2 - $1) / n, $1, $2 }'
