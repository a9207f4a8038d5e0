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

# What the runs write; l0.xyz and l0.html when "args" asks for them.
OUTPUTS = ("l0.bs", "l0.mv", "l0.xyz", "l0.html")


def run_once(binary, case_dir, args, work):
    """Runs `binary` in a fresh copy of the case; returns (cpu seconds, outputs)."""
    if os.path.exists(work):
        shutil.rmtree(work)
    shutil.copytree(case_dir, work)
    with open(os.path.join(work, ".report"), "wb") as out, open(os.path.join(work, ".errors"), "wb") as err:
        process = subprocess.Popen([binary] + args, cwd=work, stdout=out, stderr=err)
        _, status, usage = os.wait4(process.pid, 0)
    outputs = [os.waitstatus_to_exitcode(status)]
    for name in (".report", ".errors") + OUTPUTS:
        path = os.path.join(work, name)
        outputs.append(open(path, "rb").read() if os.path.exists(path) else None)
    return usage.ru_utime + usage.ru_stime, outputs


def case_args(case_dir):
    """The case's own arguments: its "args" file, one a line."""
    if not os.path.exists(os.path.join(case_dir, "args")):
        return []
    with open(os.path.join(case_dir, "args")) as f:
        return [line.rstrip("\n") for line in f]


def run_pairs(first, second, pairs, check=None):
    """Runs first() and second() (each a function of the scratch folder that
    gives (cpu seconds, outputs)) in turn, a warm-up pair and `pairs`
    counted ones; `check(first outputs, second outputs)` sees every pair.
    Returns the row's numbers: the median seconds of each, the median ratio
    second/first taken pair by pair, and the smallest and largest ratio."""
    seconds = ([], [])
    ratios = []
    with tempfile.TemporaryDirectory() as scratch:
        work = os.path.join(scratch, "case")
        for repeat in range(pairs + 1):
            a_seconds, a_outputs = first(work)
            b_seconds, b_outputs = second(work)
            if check is not None:
                check(a_outputs, b_outputs)
            if repeat == 0:
                continue
            seconds[0].append(a_seconds)
            seconds[1].append(b_seconds)
            ratios.append(b_seconds / a_seconds if a_seconds > 0 else 1.0)
    return (statistics.median(seconds[0]), statistics.median(seconds[1]), statistics.median(ratios), min(ratios),
            max(ratios))


def main():
    old, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    case_dir, name = os.path.abspath(sys.argv[3]), sys.argv[4]
    pairs = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    args = case_args(case_dir)
    differ = []

    def compare(old_outputs, new_outputs):
        if old_outputs != new_outputs:
            differ.append(True)

    row = run_pairs(lambda work: run_once(old, case_dir, args, work), lambda work: run_once(new, case_dir, args, work),
                    pairs, compare)
    print("%-26s %8.3f %8.3f %7.3f %7.3f %7.3f  %s" % ((name,) + row + ("DIFFERENT" if differ else "same",)))
    if differ:
        sys.exit(1)


if __name__ == "__main__":
    main()
