"""A molecule of 150 atoms with a full six-value "$segment" block of 15000
segments on the union of the atom spheres: measures the Gaussian charge
averaging of the surface points."""
import math
import os
import random
import sys

out = sys.argv[1]
rng = random.Random(15000)
atoms = []
while len(atoms) < 150:
    p = [rng.uniform(-14.0, 14.0) for _ in range(3)]
    if all(math.dist(p, q) > 2.6 for q in atoms):
        atoms.append(p)
radius = 4.0  # cavity radius around each atom, bohr

segments = []
while len(segments) < 15000:
    a = rng.randrange(len(atoms))
    v = [rng.gauss(0.0, 1.0) for _ in range(3)]
    n = math.sqrt(sum(c * c for c in v))
    p = [atoms[a][k] + radius * v[k] / n for k in range(3)]
    if any(math.dist(p, q) < radius - 1e-6 for i, q in enumerate(atoms) if i != a):
        continue
    segments.append((a + 1, p))

with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$title\nbenchmark: solvation surface of 15000 segments\n$coordinates\n")
    for p in atoms:
        f.write("c %28.14f%20.14f%20.14f\n" % tuple(p))
    f.write("$end\n")
    f.write("  Surface area of cavity [au] =%12.5f\n" % (0.3 * len(segments)))
    f.write("  Dielectric energy [a.u.]     =%15.10f\n" % -0.0123456789)
    f.write("$segment_information\n#  n   atom   position (X, Y, Z)   charge   area   potential\n#\n")
    for s, (a, p) in enumerate(segments, start=1):
        charge = 0.004 * math.sin(0.3 * p[0]) * math.cos(0.2 * p[1])
        f.write("%6d%5d%15.9f%15.9f%15.9f%15.9f%15.9f%15.9f\n" % (s, a, p[0], p[1], p[2], charge, 0.3, 0.01))
    f.write("$end\n")
