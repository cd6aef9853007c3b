#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, and
# only those not installed yet, so a second run is quick and quiet.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick fonts-dejavu-core fonts-wine
  hyperfine fd-find python3 time strace dbus-daemon
  qt6-tools-dev libqt6opengl6-dev
  lintian desktop-file-utils appstream man-db
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  clang-14 libclang-rt-14-dev  # make fuzz: clang's libFuzzer and sanitizer run times
)

missing=()
for package in "${packages[@]}"; do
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
