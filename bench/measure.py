"""Times one benchmark case as whole processes and prints one table row.

Usage: python3 measure.py QUORVEL CASE_DIR NAME [RUNS]

In CASE_DIR (the structure file, optionally "args" with one argument per
line, optionally "ATOMR"), runs after one warm-up, RUNS times (default 5)
each, in turn:
  - quorvel on every processor the machine gives it,
  - quorvel restricted to one processor (taskset -c 0), when taskset exists,
  - cat of the input files to /dev/null: the floor, the time it takes only to
    read the same bytes.
Prints the medians: quorvel's wall seconds, cat's, their ratio, the input
and output MB/s of quorvel, the one-processor seconds and the speed-up, and
the largest peak memory of any quorvel run (from GNU time, /usr/bin/time).
Exit status 1 when a quorvel run does not end with status 0 (its standard
error is shown).
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

from paired import OUTPUTS, case_args


def run(command, cwd, stdout, stderr):
    """Runs `command` to completion; returns (wall seconds, peak KiB, status).

    The peak comes from GNU time, a small process of its own: a child forked
    from this Python process would count Python's memory as its peak."""
    peak_file = os.path.join(cwd, ".peak")
    start = time.perf_counter()
    status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file] + command,
                            cwd=cwd, stdout=stdout, stderr=stderr).returncode
    wall = time.perf_counter() - start
    with open(peak_file) as f:
        peak = int(f.read().split()[-1])
    return wall, peak, status


def main():
    quorvel, case_dir, name = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    args = case_args(case_dir)
    inputs = sorted(
        os.path.join(case_dir, f) for f in os.listdir(case_dir)
        if f not in ("args",) + OUTPUTS and not f.startswith(".")
        and os.path.isfile(os.path.join(case_dir, f)))
    input_bytes = sum(os.path.getsize(f) for f in inputs)
    report = os.path.join(case_dir, ".report")
    errors = os.path.join(case_dir, ".errors")

    commands = {"all": [quorvel] + args, "cat": ["cat"] + inputs}
    if shutil.which("taskset"):
        commands["one"] = ["taskset", "-c", "0", quorvel] + args
    times = {key: [] for key in commands}
    peak = 0
    failure = None
    for repeat in range(runs + 1):  # the first round warms up
        for key, command in commands.items():
            with open(report if key != "cat" else os.devnull, "wb") as out, open(errors, "wb") as err:
                wall, rss, status = run(command, case_dir, out, err)
            if key == "cat":
                if repeat > 0:
                    times[key].append(wall)
                continue
            if status != 0 and failure is None:
                with open(errors, errors="replace") as err:
                    failure = (status, err.read())
            if repeat > 0:
                times[key].append(wall)
                peak = max(peak, rss)

    outputs = [report] + [os.path.join(case_dir, f) for f in OUTPUTS]
    output_bytes = sum(os.path.getsize(f) for f in outputs if os.path.exists(f))
    median = {key: statistics.median(values) for key, values in times.items()}
    seconds = median["all"]
    one = median.get("one")
    print("%-26s %7.1f %7.1f %8.3f %8.3f %6.1f %8.0f %8.0f %8s %6s %7.1f %6d" % (
        name, input_bytes / 1e6, output_bytes / 1e6, seconds, median["cat"], seconds / median["cat"],
        input_bytes / 1e6 / seconds, output_bytes / 1e6 / seconds,
        "%.3f" % one if one is not None else "-", "%.2f" % (one / seconds) if one is not None else "-",
        peak / 1024, failure[0] if failure else 0))
    if failure:
        sys.stdout.write("".join("    " + line + "\n" for line in failure[1].splitlines()))
        sys.exit(1)


if __name__ == "__main__":
    main()
