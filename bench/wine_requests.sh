#!/usr/bin/env bash
# What each query of a grid row costs under Wine, in requests to the Wine
# server (each a round trip to another process, and the price of a call
# under Wine): every query of bench/win32/row_calls_win32 asked N and 2N
# times of one file, the server traced, the difference divided by N.
# Prints requests per query, in all and by request; a time-free figure that
# a loaded machine does not blur.
#   bench/wine_requests.sh [N]      (default 200)
# Needs the Windows build: build-win64/ (WIN_BUILD_DIR) configured with
# -DTARNWICK_BUILD_BENCH=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
winbuild=${WIN_BUILD_DIR:-$root/build-win64}
times=${1:-200}
cmake --build "$winbuild" --target row_calls_win32 -j2 >/dev/null

work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/tree/folder"
echo sample >"$work/tree/folder/row.mp3"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
wineboot --init >/dev/null 2>&1 || true
wineserver --wait
file="Z:${work//\//\\}\\tree\\folder\\row.mp3"

# Requests by name of one run, "count name" lines. The server started by
# the program itself writes the trace, so none may be running.
trace() {
  wineserver -k 2>/dev/null || true
  wineserver --wait 2>/dev/null || true
  WINEDEBUG=+server wine "$winbuild/bin/row_calls_win32.exe" "$1" "$file" "$2" 2>&1 >/dev/null |
    grep -oE '^[0-9a-f]+: [a-z_]+\(' | awk '{print $2}' | tr -d '(' | sort | uniq -c
}

for query in size modified created open info short; do
  trace "$query" "$times" >"$work/once"
  trace "$query" $((2 * times)) >"$work/twice"
  join -1 2 -2 2 -a 2 -e 0 -o 0,1.1,2.1 <(sort -k2 "$work/once") <(sort -k2 "$work/twice") |
    awk -v n="$times" -v q="$query" '
      { d = ($3 - $2) / n; total += d; if (d >= 0.5) parts = parts sprintf(" %s %.0f", $1, d) }
      END { printf "%-9s %6.1f requests:%s\n", q, total, parts }'
done
