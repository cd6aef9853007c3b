#!/usr/bin/env bash
# Installs the Debian packages that one kind of work needs, and only those
# not installed yet, so a second run is quick and quiet.
#   scripts/install-deps.sh [GROUP...]   (no group: every group)
# Each make target asks for its own group, so `make run` never installs Wine.
set -euo pipefail

declare -A groups
# Building the window and starting it.
groups[run]="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev"
# The Linux suites and benchmarks (make test): GoogleTest, Google Benchmark,
# the Designer plugin and its loader, the tools that tests call, and libfuse 3
# with fusermount3 for the slow file system (bench/slowfs.cpp) and its test.
groups[test]="${groups[run]} libgtest-dev libgmock-dev libbenchmark-dev libfuse3-dev fuse3
  qt6-tools-dev libqt6opengl6-dev
  xvfb xauth fonts-dejavu-core python3 time strace dbus-daemon man-db desktop-file-utils"
# The Windows zip and installer (make windows): the cross compiler and
# GoogleTest's sources (the build folder holds the suites too), wixl and
# msitools for the MSI, osslsigncode and openssl for signing.
groups[windows]="build-essential cmake g++-mingw-w64-x86-64-posix googletest
  wixl msitools osslsigncode openssl"
# The suites under Wine (make test-windows), beside a Linux tarnwick-find;
# xdotool waits for the installed program's window.
groups[test-windows]="${groups[windows]} ${groups[test]} wine wine64 fonts-wine xvfb xauth xdotool"
# make fuzz: clang's libFuzzer and sanitizer run times.
groups[fuzz]="build-essential cmake clang-14 libclang-rt-14-dev"
# make deb and make test-deb: the package's own build and Debian's checks.
groups[deb]="${groups[run]} qt6-tools-dev libqt6opengl6-dev
  lintian desktop-file-utils appstream man-db bash-completion"
# Screenshots and benchmark comparisons (scripts/screenshot*.sh, bench/compare).
groups[extras]="xvfb xauth xdotool imagemagick hyperfine fd-find python3 time"

[ $# -gt 0 ] || set -- "${!groups[@]}"
packages=()
for group in "$@"; do
  [ -n "${groups[$group]:-}" ] || { echo "unknown group: $group (one of: ${!groups[*]})" >&2; exit 2; }
  read -r -a list <<<"${groups[$group]//$'\n'/ }"
  packages+=("${list[@]}")
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
