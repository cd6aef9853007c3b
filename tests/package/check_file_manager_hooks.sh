#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what file managers
# and menus read: the desktop entry takes a folder and claims no file type,
# every "Search with Tarnwick" hook is where its file manager looks and
# starts tarnwick on one folder with its subfolders (-r), and the Nautilus
# script picks the folder.
#   check_file_manager_hooks.sh BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/usr" --component Runtime >/dev/null
share=$work/usr/share
failed=0
fail() { echo "FAILED: $*"; failed=1; }

entry=$share/applications/tarnwick.desktop
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=tarnwick -r %f' "$entry" || fail "desktop entry does not take a folder with its subfolders"
grep -qx 'Exec=tarnwick -r /' "$entry" || fail "Search the Whole Computer does not search the subfolders"
grep -q '^Actions=' "$entry" || fail "desktop entry has no action"
# A folder must keep opening in the file manager.
if grep -rqs '^MimeType=' "$share/applications"; then fail "an entry in applications/ claims a file type"; fi

# Each hook: the file where its file manager reads it, and the command it runs.
while read -r file command; do
  [ -f "$share/$file" ] || { fail "not installed: $file"; continue; }
  grep -qx "Exec=$command" "$share/$file" || fail "$file does not run: $command"
  grep -qx 'Name=Search with Tarnwick' "$share/$file" || fail "$file is not named Search with Tarnwick"
done <<'HOOKS'
kio/servicemenus/tarnwick-search.desktop tarnwick -r %f
file-manager/actions/tarnwick-search.desktop tarnwick -r %f
nemo/actions/tarnwick-search.nemo_action tarnwick -r %F
nemo/actions/tarnwick-search-here.nemo_action tarnwick -r %P
Thunar/sendto/tarnwick-search.desktop tarnwick -r %f
HOOKS
desktop-file-validate "$share/Thunar/sendto/tarnwick-search.desktop" || fail "Send To entry does not validate"

# The Nautilus script, with a tarnwick that prints the folder it was given.
script=$share/tarnwick/search-with-tarnwick
[ -x "$script" ] || fail "Nautilus script not installed as a program"
mkdir -p "$work/bin" "$work/shown/sub folder"
touch "$work/shown/song.mp3"
printf '#!/bin/sh\nprintf "%%s\\n" "$@"\n' >"$work/bin/tarnwick"
chmod +x "$work/bin/tarnwick"
shown=$(cd "$work/shown" && pwd -P)
while IFS='|' read -r arguments expected; do
  read -r -a names <<<"$arguments"
  got=$(cd "$shown" && PATH="$work/bin:$PATH" "$script" "${names[@]//+/ }")
  [ "$got" = "-r"$'\n'"${expected/SHOWN/$shown}" ] || fail "script with '$arguments' opened '$got'"
done <<'CASES'
|SHOWN
song.mp3|SHOWN
sub+folder|SHOWN/sub folder
song.mp3 sub+folder|SHOWN/sub folder
CASES
exit "$failed"
