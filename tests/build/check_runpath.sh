#!/usr/bin/env bash
# No program or library built here may look for libraries in the current
# folder: each RUNPATH or RPATH entry of every ELF file under BUILD_DIR must
# be absolute or begin with $ORIGIN (an empty entry means the current
# folder, a relative one a folder below it). Prints what each file carries.
# Usage: check_runpath.sh BUILD_DIR [ANY]: ANY 0 when the build may hold no
# ELF file at all (a cross build for Windows); 1, the default, fails then.
set -euo pipefail
build=${1:?build folder}
any=${2:-1}
checked=0
failed=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
    # Programs and shared libraries only: objects and archives have no paths.
    # (A file that another test removes meanwhile reads as neither.)
    type=$(readelf -h "$file" 2>/dev/null | awk '/Type:/ { print $2 }' || true)
    [ "$type" = EXEC ] || [ "$type" = DYN ] || continue
    checked=$((checked + 1))
    paths=$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\1 [\2]/p' || true)
    echo "${file#"$build"/}: ${paths:-no RUNPATH or RPATH}"
    while read -r kind list; do
        [ -n "$kind" ] || continue
        list=${list#[}
        list=${list%]}
        rest="$list:"
        while [ -n "$rest" ]; do
            entry=${rest%%:*}
            rest=${rest#*:}
            case $entry in
                /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
                *) echo "  bad $kind entry: '$entry' (searched from the current folder)"; failed=1 ;;
            esac
        done
    done <<< "$paths"
done < <(find "$build" -type d \( -name CMakeFiles -o -name wineprefix \) -prune -o -type f \
              \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0 | sort -z || true)
echo "$checked ELF programs and libraries checked"
[ "$checked" -gt 0 ] || [ "$any" = 0 ] || { echo "no ELF program found under $build"; exit 1; }
exit "$failed"
