"""molecule_200k with --xyz: the same run writing l0.xyz as well, to set
beside molecule_200k (the run with --xyz should take at most 1.5 times as
long)."""
import os
import runpy
import sys

runpy.run_path(os.path.join(os.path.dirname(__file__), "molecule_200k.py"), run_name="__main__")
with open(os.path.join(sys.argv[1], "args"), "w") as f:
    f.write("--xyz\n")
