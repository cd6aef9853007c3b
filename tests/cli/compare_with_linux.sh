#!/usr/bin/env bash
# Runs tarnwick-find.exe under Wine and the Linux tarnwick-find over one
# temporary tree (mixed-case names, dotfiles, a folder link, a path of more
# than 300 characters, a 5 GiB sparse file) and compares their rows, in
# order. The Windows program names folders by their Windows text
# ("Z:\tmp\x\"), which becomes the Linux path before comparing.
#   compare_with_linux.sh LINUX_FIND WINDOWS_FIND WINE_COMMAND...
set -euo pipefail
linux_find=$1
windows_find=$2
shift 2
if [ ! -x "$linux_find" ]; then
  echo "no Linux tarnwick-find at $linux_find: skipped"
  exit 77
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/Sub" "$tree/.dotdir"
touch "$tree"/{a.MP3,B.mp3,c.Mp3,.hidden,Zeta.txt,alpha.txt} "$tree"/Sub/{x.txt,Y.txt} "$tree/.dotdir/in.txt"
ln -s Sub "$tree/linkdir"
truncate -s 5G "$tree/big.bin"
deep=$tree
for i in 1 2 3 4 5 6; do deep=$deep/$(printf 'long%046d' "$i"); done
mkdir -p "$deep"
echo data > "$deep/deepfile.txt"
[ ${#deep} -gt 300 ]

windows_tree="Z:${tree//\//\\}"
status=0
for options in "-r" "-r --format csv"; do
  # shellcheck disable=SC2086
  expected=$("$linux_find" $options "$tree" '*' 2>/dev/null)
  # Only the folder column holds "\": no name in the tree does.
  # shellcheck disable=SC2086
  got=$("$@" "$windows_find" $options "$windows_tree" '*' 2>/dev/null | sed 's|Z:\\|/|; s|\\|/|g')
  if [ "$expected" != "$got" ]; then
    echo "rows differ for tarnwick-find $options:"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got") || true
    status=1
  fi
done
[ $status -eq 0 ] && echo "same $(printf '%s\n' "$expected" | wc -l) rows"
exit $status
