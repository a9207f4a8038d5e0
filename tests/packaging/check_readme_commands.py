#!/usr/bin/env python3
"""Runs every command of the README's table of examples as a user would.

A fresh folder stands in for the clone: `examples` links to the source
tree's examples and `build` to the folder that holds the binary under test.
Each command runs there with bash; its standard output and the files it
leaves in run/<example>/ must equal the example's out/ folder. Every folder
under examples/ must have a row in the table.
Usage: check_readme_examples.py <quorvel binary> <source dir>
"""
import os
import re
import subprocess
import sys
import tempfile

ROW = re.compile(r"^\| `([^`]+)` \|.*\| `([^`]+)` \|$")


def table_rows(readme: str):
    section = readme.split("\n## Examples\n", 1)[1].split("\n## ", 1)[0]
    return [m.groups() for m in map(ROW.match, section.splitlines()) if m]


def main() -> int:
    binary, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    examples = os.path.join(source, "examples")
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        rows = table_rows(f.read())
    failures = []
    folders = sorted(d for d in os.listdir(examples) if os.path.isdir(os.path.join(examples, d)))
    missing = sorted(set(folders) - {name for name, _ in rows})
    if missing:
        failures.append(f"examples without a README row: {', '.join(missing)}")

    with tempfile.TemporaryDirectory(prefix="quorvel-readme-") as clone:
        os.symlink(examples, os.path.join(clone, "examples"))
        os.symlink(os.path.dirname(binary), os.path.join(clone, "build"))
        for name, command in rows:
            proc = subprocess.run(["bash", "-c", command], cwd=clone, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
            expected_dir = os.path.join(examples, name, "out")
            run_dir = os.path.join(clone, "run", name)
            checks = [("stdout", proc.stdout)]
            for output in ("l0.bs", "l0.mv"):
                path = os.path.join(run_dir, output)
                checks.append((output, open(path, "rb").read() if os.path.isfile(path) else None))
            if proc.returncode != 0 or proc.stderr:
                failures.append(f"{name}: status {proc.returncode}, stderr {proc.stderr!r}")
            for output, actual in checks:
                path = os.path.join(expected_dir, output)
                expected = open(path, "rb").read() if os.path.isfile(path) else None
                if actual != expected:
                    failures.append(f"{name}: {output} differs from {path}")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(rows)} README example commands give the expected output")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
