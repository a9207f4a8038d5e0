#!/usr/bin/env python3
"""Pastes the README's commands, in the order shown, as a newcomer would.

The commands are every ```sh block and every command of the table of
examples, in document order. They run one after the other in one bash
shell, started at the top of a copy of the source tree (the files git would
clone, with HOME in a temporary folder), so a command that leaves the shell
elsewhere or needs a step shown later fails here. Each must end with status
0 and leave the shell at the top of the copy. `bash tests/run_all.sh` is not
run (this test is part of it); `.ci/run` must run it as written.

Afterwards: the quick start built the program but no tests, and converted
the water molecule; every example left the expected output in run/<name>/;
every folder under examples/ has a row in the table.
Exit 77 (skipped) when a tool that the commands need is missing.
Usage: check_readme_commands.py <source dir>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROW = re.compile(r"^\| `([^`]+)` \|.*\| `([^`]+)` \|$")
TEST_SUITE = "bash tests/run_all.sh"
TOOLS = ("cmake", "g++", "man", "parallel")


def commands(readme: str):
    """(command, example name or None) in document order."""
    found, block, in_examples = [], None, False
    for line in readme.splitlines():
        if block is not None:
            if line == "```":
                found.append(("\n".join(block), None))
                block = None
            else:
                block.append(line)
        elif line == "```sh":
            block = []
        elif line.startswith("## "):
            in_examples = line == "## Examples"
        elif in_examples and (m := ROW.match(line)):
            found.append((m.group(2), m.group(1)))
    return found


def clone_files(source: str):
    """The files a fresh clone would hold: tracked or not ignored."""
    try:
        listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                                 "--exclude-standard"], check=True, capture_output=True).stdout
        return [name for name in listed.decode().split("\0") if name]
    except (OSError, subprocess.CalledProcessError):
        return None


def copy_tree(source: str, clone: str):
    files = clone_files(source)
    if files is None:
        shutil.copytree(source, clone, symlinks=True,
                        ignore=shutil.ignore_patterns(".git", "build*", "out", "run", "runs"))
        return
    for name in files:
        src = os.path.join(source, name)
        if os.path.isfile(src):  # a file deleted but not yet committed is skipped
            os.makedirs(os.path.dirname(os.path.join(clone, name)), exist_ok=True)
            shutil.copy2(src, os.path.join(clone, name), follow_symlinks=False)


def read(path: str):
    return open(path, "rb").read() if os.path.isfile(path) else None


def main() -> int:
    source = os.path.abspath(sys.argv[1])
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed, so the README's commands are not checked")
        return 77
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    listed = commands(readme)
    failures = []
    examples = os.path.join(source, "examples")
    rows = {name for _, name in listed if name}
    folders = {d for d in os.listdir(examples) if os.path.isdir(os.path.join(examples, d))}
    if folders - rows:
        failures.append(f"examples without a README row: {', '.join(sorted(folders - rows))}")
    ci = open(os.path.join(source, ".ci", "run"), encoding="utf-8").read().splitlines()
    if TEST_SUITE not in [command for command, _ in listed] or TEST_SUITE not in ci:
        failures.append(f"the README's test command and .ci/run must both be `{TEST_SUITE}`")

    with tempfile.TemporaryDirectory(prefix="quorvel-readme-") as tmp:
        clone, home = os.path.join(tmp, "clone"), os.path.join(tmp, "home")
        os.makedirs(home)
        copy_tree(source, clone)
        # One shell for all commands; after each, its status and the folder
        # it left the shell in go to the status file.
        status_path, transcript = os.path.join(tmp, "status"), os.path.join(tmp, "transcript")
        script = [f"exec 3>{status_path!r}", f"cd {clone!r} || exit 1"]
        pasted = [(c, n) for c, n in listed if c != TEST_SUITE]
        for command, _ in pasted:
            script += [command, 'printf "%s %s\\n" "$?" "$PWD" >&3']
        with open(transcript, "w") as out:
            subprocess.run(["bash", "-c", "\n".join(script) + "\n"], env=dict(os.environ, HOME=home),
                           stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, timeout=840)
        results = open(status_path).read().splitlines()
        for index, (command, _) in enumerate(pasted):
            if index >= len(results):
                failures.append(f"the shell ended before `{command}`")
                break
            status, folder = results[index].split(" ", 1)
            if status != "0":
                failures.append(f"`{command}` ended with status {status}")
            if os.path.realpath(folder) != os.path.realpath(clone):
                failures.append(f"`{command}` leaves the shell in {os.path.relpath(folder, clone)}")

        if os.path.exists(os.path.join(clone, "build", "tests")):
            failures.append("the quick start built the tests as well")
        water = os.path.join(examples, "water", "out", "l0.bs")
        if read(os.path.join(clone, "out", "l0.bs")) != read(water):
            failures.append("the quick start's out/l0.bs differs from examples/water/out/l0.bs")
        for name in sorted(rows):
            for output in ("l0.bs", "l0.mv"):
                expected = read(os.path.join(examples, name, "out", output))
                if read(os.path.join(clone, "run", name, output)) != expected:
                    failures.append(f"{name}: run/{name}/{output} differs from examples/{name}/out/{output}")
        if failures:
            print(open(transcript, errors="replace").read()[-20000:])

    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(listed)} README commands work when pasted in order")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
