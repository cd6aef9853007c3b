#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix given first, headless and
# quiet, making the prefix on first use (one wineboot, under a lock, so that
# tests started side by side wait for it instead of booting twice).
#   wine-run.sh PREFIX [--display] PROGRAM.exe ARGS...
# --display runs on a virtual X display when none is set (window tests).
set -euo pipefail

export WINEPREFIX="$(realpath -m "$1")"
shift
export WINEDEBUG="${WINEDEBUG:--all}"
# No prompts to install .NET or the HTML engine: nothing of ours uses them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEARCH=win64

display=0
if [ "${1:-}" = --display ]; then
  display=1
  shift
fi

# Ready only once the boot has registered the system's services (the mount
# manager answers every volume query): the registry file appears early in a
# boot, so a program started beside it would find a prefix without them, and
# a prefix left so by a boot cut short is made again.
ready="$WINEPREFIX/.tarnwick-ready"
if [ ! -f "$ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$ready" ]; then
      wineserver -k >/dev/null 2>&1 || true
      if [ -f "$WINEPREFIX/system.reg" ]; then rm -rf "$WINEPREFIX"; fi
      wineboot --init >/dev/null 2>&1 || true
      wineserver --wait
      if ! grep -q '^\[System\\\\CurrentControlSet\\\\Services\\\\MountMgr\]' "$WINEPREFIX/system.reg"; then
        echo "wine-run.sh: the Wine prefix $WINEPREFIX was made without its services" >&2
        exit 1
      fi
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

# A server that outlives each program by half a minute: tests start one
# program after another, and a fresh server for each costs seconds.
setsid wineserver -p30 </dev/null >/dev/null 2>&1 &

command=(wine "$@")
if [ "$display" = 1 ] && [ -z "${DISPLAY:-}" ]; then command=(xvfb-run -a wine "$@"); fi
if [ "$display" = 0 ]; then unset DISPLAY WAYLAND_DISPLAY; fi

# The program writes to files, copied out when it ends: the services that a
# fresh server starts inherit the program's output and live as long as the
# server, and a caller reading a pipe (ctest) would wait for them to its
# time-out.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
run() {
  status=0
  started=$(date +%s%N)
  "${command[@]}" >"$out" 2>"$err" || status=$?
  ran_ms=$(( ($(date +%s%N) - started) / 1000000 ))
}
run
# A program of ours that fails says why; a failure within a second with
# nothing said at all is Wine not starting it. The first window of a fresh
# prefix fails so while Wine's desktop process is still starting ("no driver
# could be loaded", hidden by WINEDEBUG=-all), and a start a moment later
# finds it; a test program once failed so too. Said here, and tried once
# more after a pause. A program that ran longer (a window ended by taskkill)
# is not started again.
if [ "$status" != 0 ] && [ "$ran_ms" -lt 1000 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
  echo "wine-run.sh: $* ended with status $status and printed nothing; starting it once more" >&2
  sleep 2
  run
fi
cat "$out"
cat "$err" >&2
exit "$status"
