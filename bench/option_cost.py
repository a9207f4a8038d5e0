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
import sys

from paired import case_args, run_once, run_pairs


def main():
    binary, option = os.path.abspath(sys.argv[1]), sys.argv[2]
    case_dir, name = os.path.abspath(sys.argv[3]), sys.argv[4]
    pairs = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    args = case_args(case_dir)
    failed = []

    def both_succeed(plain, added):
        if plain[0] != 0 or added[0] != 0:
            failed.append(f"{name}: exit status {plain[0]} without {option}, {added[0]} with it")

    row = run_pairs(lambda work: run_once(binary, case_dir, args, work),
                    lambda work: run_once(binary, case_dir, [option] + args, work), pairs, both_succeed)
    if failed:
        print(failed[0])
        sys.exit(1)
    print("%-26s %8.3f %8.3f %7.3f %7.3f %7.3f" % ((name,) + row))


if __name__ == "__main__":
    main()
