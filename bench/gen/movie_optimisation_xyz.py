"""movie_optimisation with --xyz: the 2,000-atom, 500-step trajectory also
written as l0.xyz, to set beside movie_optimisation (the run with --xyz
should take at most 1.5 times as long)."""
import os
import runpy
import sys

runpy.run_path(os.path.join(os.path.dirname(__file__), "movie_optimisation.py"), run_name="__main__")
with open(os.path.join(sys.argv[1], "args"), "w") as f:
    f.write("--xyz\n")
