#!/usr/bin/env bash
# Checks a built package with Debian's tools, installs it with apt-get, checks
# what it put in place, and removes it again: scripts/test-deb.sh PACKAGE.deb
# Needs root (or sudo); leaves the machine as it found it.
set -euo pipefail
deb=$(realpath "$1")
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

echo "lintian:"
lintian --fail-on error "$deb"

if dpkg-query -W -f='${Status}' tarnwick 2>/dev/null | grep -q 'install ok installed'; then
  echo "tarnwick is installed already; not touching it"
  exit 1
fi
# Minimal images leave manual pages out; this package's are part of the test.
"${sudo[@]}" apt-get install -y -qq -o Dpkg::Options::=--path-include='/usr/share/man/man1/tarnwick*' "$deb" >/dev/null
mapfile -t files < <(dpkg -L tarnwick)
remove() { "${sudo[@]}" apt-get remove -y -qq tarnwick >/dev/null; }
trap remove EXIT

fail() { echo "FAILED: $*"; exit 1; }
[ "$(/usr/bin/tarnwick-find --version)" = "tarnwick-find 1.0" ] || fail "tarnwick-find --version"
for page in tarnwick tarnwick-find; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "man -w $page"
done
desktop-file-validate /usr/share/applications/tarnwick.desktop || fail "desktop entry"
# "Search with Tarnwick" where file managers read it; folders stay the file manager's.
for hook in kio/servicemenus/tarnwick-search.desktop file-manager/actions/tarnwick-search.desktop \
    nemo/actions/tarnwick-search.nemo_action nemo/actions/tarnwick-search-here.nemo_action \
    Thunar/sendto/tarnwick-search.desktop; do
  [ -f "/usr/share/$hook" ] || fail "file-manager hook $hook"
done
desktop-file-validate /usr/share/Thunar/sendto/tarnwick-search.desktop || fail "Thunar Send To entry"
[ -x /usr/share/tarnwick/search-with-tarnwick ] || fail "Nautilus script"
if grep '^inode/directory=' /usr/share/applications/mimeinfo.cache 2>/dev/null | grep -q tarnwick; then
  fail "tarnwick registered for folders"
fi
# Started on a folder, the window comes up and stays until closed.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/tarnwick /usr/share >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "tarnwick /usr/share ended with status $status"
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.tarnwick.tarnwick.metainfo.xml || fail "AppStream entry"
for size in 16x16 32x32 48x48 128x128; do
  [ -f "/usr/share/icons/hicolor/$size/apps/tarnwick.png" ] || fail "icon $size"
done
[ -f /usr/share/icons/hicolor/scalable/apps/tarnwick.svg ] || fail "scalable icon"
plugins=$(find /usr/lib -path '*/qt6/plugins/designer/libtarnwick_designer.so' | wc -l)
[ "$plugins" -eq 1 ] || fail "Designer plugin"
# bash-completion loads the script on first use, from its own folder.
bash -c 'source /usr/share/bash-completion/bash_completion && __load_completion tarnwick-find && complete -p tarnwick-find' |
  grep -q _tarnwick_find || fail "bash completion"

trap - EXIT
remove
for file in "${files[@]}"; do
  if [ -f "$file" ] || [ -L "$file" ]; then fail "left behind: $file"; fi
done
echo "package installs, works and removes cleanly"
