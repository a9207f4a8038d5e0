#!/usr/bin/env python3
"""Draws every example's picture again and compares it byte for byte.

examples/pictures.txt gives, per example, the options of quorvel-svg; the
picture examples/NAME/NAME.svg is drawn in examples/NAME from out/l0.bs
(and out/l0.mv). Every example folder must have a line, and every line a
folder. With QUORVEL_UPDATE=1 the pictures are written instead of compared
(look at them before committing).
Usage: check_pictures.py <quorvel-svg binary> <source dir>
"""
import os
import subprocess
import sys


def read_list(path):
    pictures = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and not words[0].startswith("#"):
                pictures[words[0]] = words[1:]
    return pictures


def main() -> int:
    binary, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    examples = os.path.join(source, "examples")
    pictures = read_list(os.path.join(examples, "pictures.txt"))
    update = os.environ.get("QUORVEL_UPDATE") == "1"
    folders = {d for d in os.listdir(examples) if os.path.isdir(os.path.join(examples, d))}
    failures = [f"{name}: no line in examples/pictures.txt" for name in sorted(folders - pictures.keys())]
    failures += [f"{name}: listed in examples/pictures.txt, but no such example"
                 for name in sorted(pictures.keys() - folders)]
    for name in sorted(pictures.keys() & folders):
        folder = os.path.join(examples, name)
        proc = subprocess.run([binary, *pictures[name], "out/l0.bs", "-o", "-"], cwd=folder,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
        if proc.returncode != 0 or proc.stderr:
            failures.append(f"{name}: status {proc.returncode}, stderr {proc.stderr!r}")
            continue
        path = os.path.join(folder, name + ".svg")
        if update:
            with open(path, "wb") as f:
                f.write(proc.stdout)
            print(f"wrote {path}")
            continue
        committed = open(path, "rb").read() if os.path.isfile(path) else None
        if committed != proc.stdout:
            failures.append(f"{name}: {name}.svg differs from a new drawing "
                            "(QUORVEL_UPDATE=1 writes it anew)")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(pictures)} example pictures are up to date")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
