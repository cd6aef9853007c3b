#!/usr/bin/env python3
"""Builds a realistic folder tree of N files for benchmarks.

Folders grow by preferential attachment (some get many subfolders, most few)
up to 8 levels; files per folder follow a capped Pareto draw (median about 5,
a few folders with thousands). About a tenth of the files match *.mp3, a
fifth of those with the extension in upper or mixed case; some names are
hidden (leading dot), some are not ASCII. No links and no folder matches
*.mp3, so every finder, whatever it does with links and folders, must report
the same number. Deterministic for a seed.

Prints a JSON summary of what a correct finder reports:
  files, folders, mp3_files (files matching *.mp3 without regard to case).
"""
import argparse
import json
import os
import random
import sys

WORDS = ["track", "song", "mix", "live", "demo", "intro", "take", "remaster", "édition", "Über", "日本", "café",
         "notes", "photo", "report", "draft", "backup", "data", "index", "readme"]
OTHER_EXTS = ["txt", "jpg", "flac", "ogg", "pdf", "doc", "png", "wav", "m4a", "json", "mp3.bak", "cue"]
MP3_EXTS = ["mp3"] * 8 + ["MP3", "Mp3"]


def folder_count(files):
    return max(1, files // 14)


class Weights:
    """Whole-number weights whose running sums are found in O(log n) (a
    Fenwick tree): a draw costs what it costs rng.choices without summing
    every weight again, and picks exactly the folder rng.choices picks."""

    def __init__(self, capacity):
        self.tree = [0] * (capacity + 1)
        self.size = 0
        self.total = 0
        self.top = 1 << capacity.bit_length()

    def add(self, index, amount):
        self.total += amount
        i = index + 1
        while i < len(self.tree):
            self.tree[i] += amount
            i += i & -i

    def append(self, amount):
        self.size += 1
        self.add(self.size - 1, amount)

    def draw(self, rng):
        """The first index whose running sum exceeds random() * total, as
        rng.choices bisects its running sums."""
        x = rng.random() * float(self.total)
        pos, running, step = 0, 0, self.top
        while step:
            nxt = pos + step
            if nxt <= self.size and running + self.tree[nxt] <= x:
                pos = nxt
                running += self.tree[nxt]
            step >>= 1
        return min(pos, self.size - 1)


def build_folders(rng, count):
    """Parent index of each folder (folder 0 is the root) and its depth."""
    parents, depths = [-1], [0]
    weights = Weights(count)
    weights.append(1)
    for _ in range(1, count):
        while True:
            parent = weights.draw(rng)
            if depths[parent] < 8:
                break
        parents.append(parent)
        depths.append(depths[parent] + 1)
        weights.append(1)
        weights.add(parent, 1)
    return parents, depths


def files_per_folder(rng, folders, total):
    draws = [min(rng.paretovariate(1.1) * 3.0, total * 0.08) for _ in range(folders)]
    draws = [0.0 if rng.random() < 0.08 else d for d in draws]
    scale = total / max(sum(draws), 1.0)
    counts = [int(d * scale) for d in draws]
    shortfall = total - sum(counts)
    for i in range(shortfall):
        counts[rng.randrange(folders)] += 1
    return counts


def file_name(rng, index):
    word = rng.choice(WORDS)
    if rng.random() < 0.10:
        ext = rng.choice(MP3_EXTS)
    else:
        ext = rng.choice(OTHER_EXTS)
    name = f"{word} {index:07d}.{ext}"
    if rng.random() < 0.02:
        name = "." + name
    return name


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", help="folder to create (must not exist)")
    parser.add_argument("files", type=int, help="number of files")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    os.makedirs(args.out)
    count = folder_count(args.files)
    parents, _ = build_folders(rng, count)
    paths = [args.out]
    for i in range(1, count):
        name = f"{rng.choice(WORDS)} {i:05d}"
        if rng.random() < 0.01:
            name = "." + name
        paths.append(os.path.join(paths[parents[i]], name))
        os.makedirs(paths[i])

    summary = {"files": 0, "folders": count - 1, "mp3_files": 0}
    index = 0
    for folder, n in zip(paths, files_per_folder(rng, count, args.files)):
        for _ in range(n):
            name = file_name(rng, index)
            index += 1
            with open(os.path.join(folder, name), "wb") as f:
                f.write(b"x" * rng.randrange(0, 64))
            summary["files"] += 1
            if name.lower().endswith(".mp3"):
                summary["mp3_files"] += 1

    json.dump(summary, sys.stdout)
    print()


if __name__ == "__main__":
    main()
