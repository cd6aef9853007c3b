#!/usr/bin/env bash
# Makes the Windows downloads from the staged programs and documents:
#   make-dist.sh STAGE DIST NAME VERSION
# writes DIST/NAME.zip, DIST/NAME.msi (VERSION is the installer's, 1.0.<build>)
# and DIST/SHA256SUMS, each program and the installer signed when the owner's
# certificate is given (scripts/sign-windows.sh).
#
# DIST holds a complete set or none: the downloads of an earlier build go
# first, and the new ones move in only once all of them are made and signed,
# so a failed build never leaves an older, perhaps unsigned set looking current.
set -euo pipefail
stage=$(realpath "$1")
dist=$(realpath -m "$2")
name=$3
version=$4
here=$(cd "$(dirname "$0")" && pwd)
sign=$here/../../scripts/sign-windows.sh

mkdir -p "$dist"
rm -f "$dist"/tarnwick-*-win64.zip "$dist"/tarnwick-*-win64.msi "$dist/SHA256SUMS"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/$name" "$work/out"
cp "$stage"/* "$work/$name/"
"$sign" "$work/$name"/*.exe
(cd "$work" && cmake -E tar cf "out/$name.zip" --format=zip "$name")
"$here/make-msi.sh" "$work/$name" "$version" "$work/out/$name.msi"
"$sign" "$work/out/$name.msi"
(cd "$work/out" && sha256sum "$name.zip" "$name.msi" >SHA256SUMS)

# The sums last: whoever finds them finds the files they name.
mv "$work/out/$name.zip" "$work/out/$name.msi" "$dist/"
mv "$work/out/SHA256SUMS" "$dist/"
echo "dist: $name.zip, $name.msi and SHA256SUMS (version $version)"
