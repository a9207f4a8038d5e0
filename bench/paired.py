"""Compares two builds of quorvel on one benchmark case, run in turn.

Usage: python3 paired.py OLD NEW CASE_DIR NAME [PAIRS]

In CASE_DIR (as for measure.py), runs OLD and NEW one after the other,
PAIRS times (default 7) after one warm-up pair, each in a fresh copy of the
case folder. Prints one table row: the median processor seconds (user plus
system) of each, the median of the ratios NEW/OLD taken pair by pair (so a
machine whose speed drifts during the comparison still compares like with
like), the smallest and largest ratio, and whether the two builds wrote the
same bytes (report, standard error, exit status, l0.bs, l0.mv, and l0.xyz
and l0.html where the case asks for them) in every run. Exit status 1 when
any run's outputs differ.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile


def run_once(binary, case_dir, args, work):
    """Runs `binary` in a fresh copy of the case; returns (cpu seconds, outputs)."""
    if os.path.exists(work):
        shutil.rmtree(work)
    shutil.copytree(case_dir, work)
    with open(os.path.join(work, ".report"), "wb") as out, open(os.path.join(work, ".errors"), "wb") as err:
        process = subprocess.Popen([binary] + args, cwd=work, stdout=out, stderr=err)
        _, status, usage = os.wait4(process.pid, 0)
    outputs = [os.waitstatus_to_exitcode(status)]
    for name in (".report", ".errors", "l0.bs", "l0.mv", "l0.xyz", "l0.html"):
        path = os.path.join(work, name)
        outputs.append(open(path, "rb").read() if os.path.exists(path) else None)
    return usage.ru_utime + usage.ru_stime, outputs


def main():
    old, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    case_dir, name = os.path.abspath(sys.argv[3]), sys.argv[4]
    pairs = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    args = []
    if os.path.exists(os.path.join(case_dir, "args")):
        with open(os.path.join(case_dir, "args")) as f:
            args = [line.rstrip("\n") for line in f]
    seconds = {"old": [], "new": []}
    ratios = []
    same = True
    with tempfile.TemporaryDirectory() as scratch:
        work = os.path.join(scratch, "case")
        for repeat in range(pairs + 1):  # the first pair warms up
            old_seconds, old_outputs = run_once(old, case_dir, args, work)
            new_seconds, new_outputs = run_once(new, case_dir, args, work)
            same = same and old_outputs == new_outputs
            if repeat == 0:
                continue
            seconds["old"].append(old_seconds)
            seconds["new"].append(new_seconds)
            ratios.append(new_seconds / old_seconds if old_seconds > 0 else 1.0)
    print("%-26s %8.3f %8.3f %7.3f %7.3f %7.3f  %s" % (
        name, statistics.median(seconds["old"]), statistics.median(seconds["new"]),
        statistics.median(ratios), min(ratios), max(ratios), "same" if same else "DIFFERENT"))
    if not same:
        sys.exit(1)


if __name__ == "__main__":
    main()
