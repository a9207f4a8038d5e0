"""What an option costs: one build of quorvel on one benchmark case, run in
turn without and with the option.

Usage: python3 option_cost.py QUORVEL OPTION CASE_DIR NAME [PAIRS]

As paired.py compares two builds, this compares two command lines of one
build: the case's own arguments, and OPTION added to them, PAIRS times
(default 7) after one warm-up pair, each run in a fresh copy of the case
folder. Prints one row: the median processor seconds (user plus system)
without and with the option, and the median of the ratios taken pair by
pair with the smallest and largest, so that a busy machine still compares
like with like. Exit status 1 when a run does not end with status 0.
"""
import os
import statistics
import sys
import tempfile

from paired import run_once


def main():
    binary, option = os.path.abspath(sys.argv[1]), sys.argv[2]
    case_dir, name = os.path.abspath(sys.argv[3]), sys.argv[4]
    pairs = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    args = []
    if os.path.exists(os.path.join(case_dir, "args")):
        with open(os.path.join(case_dir, "args")) as f:
            args = [line.rstrip("\n") for line in f]
    seconds = {"without": [], "with": []}
    ratios = []
    with tempfile.TemporaryDirectory() as scratch:
        work = os.path.join(scratch, "case")
        for repeat in range(pairs + 1):  # the first pair warms up
            without, plain = run_once(binary, case_dir, args, work)
            with_option, added = run_once(binary, case_dir, [option] + args, work)
            if plain[0] != 0 or added[0] != 0:
                print(f"{name}: exit status {plain[0]} without {option}, {added[0]} with it")
                sys.exit(1)
            if repeat == 0:
                continue
            seconds["without"].append(without)
            seconds["with"].append(with_option)
            ratios.append(with_option / without if without > 0 else 1.0)
    print("%-26s %8.3f %8.3f %7.3f %7.3f %7.3f" % (
        name, statistics.median(seconds["without"]), statistics.median(seconds["with"]),
        statistics.median(ratios), min(ratios), max(ratios)))


if __name__ == "__main__":
    main()
