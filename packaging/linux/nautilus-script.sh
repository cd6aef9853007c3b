#!/bin/sh
# "Search with Tarnwick" in Nautilus, which reads scripts only from each
# user's own folder. To add it to your Scripts menu:
#   mkdir -p ~/.local/share/nautilus/scripts
#   ln -s /usr/share/tarnwick/search-with-tarnwick ~/.local/share/nautilus/scripts/"Search with Tarnwick"
# Nautilus starts it in the folder shown, with the selected names as
# arguments: the window opens on the first selected folder, else on the
# folder shown, with Search In Subdirectories? ticked.
for name in "$@"; do
  if [ -d "$name" ]; then exec tarnwick -r "$(realpath -- "$name")"; fi
done
exec tarnwick -r "$PWD"
