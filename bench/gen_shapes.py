#!/usr/bin/env python3
"""Trees of odd shapes for bench/compare.

  gen_shapes.py wide DIR N   one folder of N files, every tenth named *.mp3
  gen_shapes.py deep DIR N   a chain of N folders, one file x.mp3 at the bottom

Folders are made relative to the one above, so the chain may be deeper than
one path can name. A file "done" in DIR marks a finished tree.
"""
import os
import sys


def wide(root, count):
    os.makedirs(root, exist_ok=True)
    for i in range(count):
        name = f"file{i:07d}.{'mp3' if i % 10 == 0 else 'txt'}"
        os.close(os.open(os.path.join(root, name), os.O_CREAT | os.O_WRONLY, 0o644))


def deep(root, depth):
    os.makedirs(root, exist_ok=True)
    fd = os.open(root, os.O_RDONLY | os.O_DIRECTORY)
    for _ in range(depth):
        os.mkdir("d", dir_fd=fd)
        below = os.open("d", os.O_RDONLY | os.O_DIRECTORY, dir_fd=fd)
        os.close(fd)
        fd = below
    os.close(os.open("x.mp3", os.O_CREAT | os.O_WRONLY, 0o644, dir_fd=fd))
    os.close(fd)


def main():
    shape, root, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    {"wide": wide, "deep": deep}[shape](root, count)
    open(os.path.join(root, "done"), "w").close()


if __name__ == "__main__":
    main()
