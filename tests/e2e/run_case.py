#!/usr/bin/env python3
"""Run quorvel on one end-to-end case and compare everything byte for byte.
Usage: run_case.py <quorvel binary> <case folder> (relative paths are fine)

A case is a folder:
  README      one line: what the case shows and why (not read here)
  args        optional; one command-line argument per line (absent: no arguments)
  in/         files copied into a fresh temporary working directory
              (without in/, the case folder's own files are the inputs:
              that is how the folders under examples/ are checked)
  out/stdout  expected standard output
  out/stderr  expected standard error (absent: must be empty)
  out/status  expected exit status (absent: 0)
  out/l0.bs, out/l0.mv, out/l0.xyz, out/l0.partial.bs, out/l0.partial.mv,
  out/l0.partial.xyz
              expected output files; when absent the file must not exist
              after the run (a symbolic link, e.g. to /dev/full, is shown
              as "symlink to <target>")
  out/l0.html.data, out/l0.partial.html.data
              for a page (--html), its title and its data (the JSON the
              viewer reads), one line each: the rest of the page is the
              viewer and its library, which the browser tests check
Whatever else the run leaves in its folder beside its inputs (a temporary
file, say) is a failure.

With QUORVEL_UPDATE=1 the observed results are written into out/ instead of
being compared (check them by hand before committing).
"""
import os
import shutil
import subprocess
import sys
import tempfile

OUTPUT_FILES = ("l0.bs", "l0.mv", "l0.xyz", "l0.html", "l0.partial.bs", "l0.partial.mv", "l0.partial.xyz",
                "l0.partial.html")
DATA_START = b'<script type="application/json" id="quorvel-data">'


def page_data(page: bytes) -> bytes:
    """The title and the data of a page, one line each."""
    title = page.split(b"<title>", 1)[1].split(b"</title>", 1)[0] if b"<title>" in page else b"?"
    data = page.split(DATA_START, 1)[1].split(b"</script>", 1)[0] if DATA_START in page else b"?"
    return b"title: " + title + b"\ndata: " + data + b"\n"


def expected_name(name: str) -> str:
    return name + ".data" if name.endswith(".html") else name


def first_difference(expected: bytes, actual: bytes) -> str:
    exp_lines = expected.split(b"\n")
    act_lines = actual.split(b"\n")
    for number, (e, a) in enumerate(zip(exp_lines, act_lines), start=1):
        if e != a:
            return f"line {number}:\n  expected: {e!r}\n  actual:   {a!r}"
    if len(exp_lines) != len(act_lines):
        n = min(len(exp_lines), len(act_lines)) + 1
        e = exp_lines[n - 1] if n <= len(exp_lines) else b"<end of file>"
        a = act_lines[n - 1] if n <= len(act_lines) else b"<end of file>"
        return f"line {n}:\n  expected: {e!r}\n  actual:   {a!r}"
    return "contents differ"


def main() -> int:
    # The program runs in a temporary folder: a path to it is made absolute
    # first, while a bare name is still looked up on PATH.
    binary = os.path.abspath(sys.argv[1]) if os.sep in sys.argv[1] else sys.argv[1]
    case = sys.argv[2]
    args_file = os.path.join(case, "args")
    args = []
    if os.path.exists(args_file):
        with open(args_file, "rb") as f:
            args = [line.decode() for line in f.read().split(b"\n")[:-1]]
    out_dir = os.path.join(case, "out")
    update = os.environ.get("QUORVEL_UPDATE") == "1"

    with tempfile.TemporaryDirectory(prefix="quorvel-e2e-") as work:
        in_dir = os.path.join(case, "in")
        if not os.path.isdir(in_dir):
            # An example folder: its own top-level files are the inputs.
            for name in os.listdir(case):
                src = os.path.join(case, name)
                if os.path.isfile(src) and name not in ("args", "README", "README.md"):
                    shutil.copy(src, os.path.join(work, name))
        else:
            for name in os.listdir(in_dir):
                src = os.path.join(in_dir, name)
                if os.path.islink(src):
                    os.symlink(os.readlink(src), os.path.join(work, name))
                elif os.path.isdir(src):
                    shutil.copytree(src, os.path.join(work, name))
                else:
                    shutil.copy(src, os.path.join(work, name))
        inputs = set(os.listdir(work))
        proc = subprocess.run([binary] + args, cwd=work, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        left_behind = sorted(set(os.listdir(work)) - inputs - set(OUTPUT_FILES))
        observed = {"stdout": proc.stdout, "stderr": proc.stderr,
                    "status": f"{proc.returncode}\n".encode()}
        for name in OUTPUT_FILES:
            path = os.path.join(work, name)
            if os.path.islink(path):
                # An output redirected to a device: only where it points matters.
                observed[name] = b"symlink to " + os.readlink(path).encode() + b"\n"
            else:
                observed[name] = open(path, "rb").read() if os.path.isfile(path) else None
                if name.endswith(".html") and observed[name] is not None:
                    observed[name] = page_data(observed[name])

    if update:
        os.makedirs(out_dir, exist_ok=True)
        for name, data in observed.items():
            path = os.path.join(out_dir, expected_name(name))
            if data is None or (name == "stderr" and data == b"") or (name == "status" and data == b"0\n"):
                if os.path.exists(path):
                    os.remove(path)
                continue
            with open(path, "wb") as f:
                f.write(data)
        print(f"updated {case}")
        return 0

    failures = [f"{name}: left behind by the run" for name in left_behind]
    for name, data in observed.items():
        path = os.path.join(out_dir, expected_name(name))
        if os.path.exists(path):
            expected = open(path, "rb").read()
        elif name == "stderr":
            expected = b""
        elif name == "status":
            expected = b"0\n"
        else:
            expected = None
        if expected is None and data is not None:
            failures.append(f"{name}: should not exist, but the run wrote it")
        elif expected is not None and data is None:
            failures.append(f"{name}: expected, but the run did not leave it")
        elif expected != data:
            failures.append(f"{name}: differs at {first_difference(expected, data)}")
    if failures:
        print(f"FAIL {case}")
        for failure in failures:
            print("  " + failure)
        return 1
    print(f"ok {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
