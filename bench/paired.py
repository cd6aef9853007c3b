#!/usr/bin/env python3
"""Times shell commands in interleaved rounds (A B C, B C A, C A B, ...), so
that a machine whose load changes during the run slows every command alike,
and writes the wall times per command and the ratio to a reference command
taken round by round.

  paired.py --runs N [--warmup W] [--prepare CMD] --reference NAME --json OUT NAME=CMD...

--prepare runs (untimed) before every timed run, e.g. to drop the caches.
"""
import argparse
import json
import subprocess
import time


def timed(command, prepare):
    if prepare:
        subprocess.run(prepare, shell=True, check=True)
    start = time.perf_counter()
    subprocess.run(command, shell=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--prepare", default="")
    parser.add_argument("--reference", required=True)
    parser.add_argument("--json", required=True)
    parser.add_argument("commands", nargs="+")
    args = parser.parse_args()
    commands = [c.split("=", 1) for c in args.commands]
    times = {name: [] for name, _ in commands}
    for round_ in range(args.warmup + args.runs):
        shift = round_ % len(commands)
        for name, command in commands[shift:] + commands[:shift]:
            took = timed(command, args.prepare)
            if round_ >= args.warmup:
                times[name].append(took)
    reference = times[args.reference]
    results = [{"command": name, "times": times[name],
                "ratios": [t / r for t, r in zip(times[name], reference)]} for name, _ in commands]
    json.dump({"results": results}, open(args.json, "w"))


if __name__ == "__main__":
    main()
