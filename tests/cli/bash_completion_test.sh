#!/usr/bin/env bash
# Drives the bash completion of tarnwick-find as bash does on Tab:
# bash_completion_test.sh COMPLETION_SCRIPT
source "$1" || exit 1
complete -p tarnwick-find | grep -q -- '-F _tarnwick_find' || { echo "not registered"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/alpha" "$work/album" "$work/beta"
touch "$work/alpha.txt"
cd "$work" || exit 1

failed=0
# expect WORDS...: the completions of the last word, in order.
expect() {
  local wanted=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _tarnwick_find 2>/dev/null
  if [ "${COMPREPLY[*]}" != "$wanted" ]; then
    echo "for '$*': got '${COMPREPLY[*]}', wanted '$wanted'"
    failed=1
  fi
}

expect '--format' tarnwick-find --fo
expect '--header --help' tarnwick-find --he
expect 'tsv csv json' tarnwick-find --format ''
expect 'csv' tarnwick-find -r --format c
expect 'json' tarnwick-find --format = j   # --format=j: bash splits at "="
expect 'tsv csv json' tarnwick-find --format =
expect 'album alpha' tarnwick-find al      # folders only, not alpha.txt
expect 'beta' tarnwick-find -r alpha b
exit $failed
