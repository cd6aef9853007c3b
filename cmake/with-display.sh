#!/usr/bin/env bash
# Runs a command with an X display: the one set, or else a virtual one of its
# own (Xvfb), started first and stopped afterwards.
#   with-display.sh COMMAND ARGS...
set -euo pipefail

if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi

# Xvfb picks a free display number and writes it to the file once it takes clients.
number_file="$(mktemp)"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$number_file")"
"$@"
