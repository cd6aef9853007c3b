# What both screenshot scripts do, sourced by them: a work folder removed at
# the end with every program started, a generated sample tree, a virtual
# display of their own, the window started and a search typed into it as a
# user would.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-shot-XXXXXX")
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A small sample tree; a host folder /x/y is Z:\x\y to both builds.
python3 "$root/bench/gen_tree.py" "$work/Music" "${SAMPLE_FILES:-300}" --seed "${SAMPLE_SEED:-3}" >/dev/null
folder="Z:${work//\//\\}\\Music"

# A display of its own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(head -1 "$work/display")"

# The grid writes dates in the user's locale, so the picture uses a common
# one. It must be installed: Wine under a missing locale reads names in
# 7-bit ASCII and cannot open those beyond it.
if [ -z "${SCREENSHOT_LOCALE:-}" ]; then
  SCREENSHOT_LOCALE=C.UTF-8
  locale -a 2>/dev/null | grep -qix 'en_US.utf8' && SCREENSHOT_LOCALE=en_US.UTF-8
fi

# Starts the window with the command given and waits until it shows.
# Sets $window; fails when no window shows within a minute.
start_window() {
  LC_ALL=$SCREENSHOT_LOCALE "$@" >/dev/null 2>&1 &
  pids+=($!)
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tarnwick$' | head -1)
  if [ -z "$window" ]; then
    echo "the window did not show within a minute" >&2
    exit 1
  fi
  xdotool windowfocus --sync "$window"
}

# Types the sample folder, ticks the subfolder box and presses Search with
# Alt+S, DELAY milliseconds between keys (and ten times that first, for the
# window to take keys); then waits SETTLE seconds (or SETTLE_SECONDS) for
# the grid.
#   search_sample DELAY SETTLE
search_sample() {
  sleep "$(awk "BEGIN { print $1 * 10 / 1000 }")"
  # The tab order runs grid, Search, pattern, subfolders, folder.
  xdotool key --delay "$1" Tab Tab Tab Tab
  xdotool key ctrl+a
  xdotool type --delay 20 "$folder"
  xdotool key --delay "$1" shift+Tab space
  xdotool key alt+s
  sleep "${SETTLE_SECONDS:-$2}"
}
