"""A molecule of 150 atoms with a full six-value "$segment" block of 15000
segments on the union of the atom spheres: measures the Gaussian charge
averaging of the surface points."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cluster_surface  # noqa: E402

cluster_surface.write(sys.argv[1], seed=15000, atom_count=150, side=28.0, segment_count=15000)
