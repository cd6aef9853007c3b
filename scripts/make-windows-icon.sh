#!/bin/sh
# Renders the program's SVG icon at 16, 32 and 48 pixels and packs the three
# into the Windows icon file that app/win32/tarnwick.rc names. The .ico is
# kept in the repository, so a build needs neither tool; run this again
# after changing the SVG. Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48; do
  rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$root/ui/resources/tarnwick.svg"
done
convert "$work/16.png" "$work/32.png" "$work/48.png" "$root/app/win32/tarnwick.ico"
