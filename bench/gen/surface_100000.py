"""A cluster of 2582 atoms with a six-value "$segment" block of 100000
segments on the union of the atom spheres: a surface far beyond the 15000
segments a block once held, for the charge averaging and the memory it
takes. The cluster is surface_15000's, grown so that its outer surface
carries segments as densely: the averaging of a segment then has as many
neighbours, and the time grows with the count alone."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import cluster_surface  # noqa: E402

grow = math.sqrt(100000 / 15000)  # outer surface in proportion to the segments
cluster_surface.write(sys.argv[1], seed=100000, atom_count=round(150 * grow**3), side=28.0 * grow,
                      segment_count=100000)
