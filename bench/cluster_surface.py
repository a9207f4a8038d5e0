"""The inputs of the surface benchmarks: a cluster of carbon atoms placed at
random (no two closer than 2.6 bohr) with a six-value "$segment" block of
segments on the union of the atom spheres, their charges a smooth wave."""
import math
import os
import random

RADIUS = 4.0  # cavity radius around each atom, bohr


def _bin(p):
    return tuple(int(math.floor(c / RADIUS)) for c in p)


def _near(p, bins):
    """The atoms in the bins around p: every atom closer than RADIUS and more."""
    kx, ky, kz = _bin(p)
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            for dz in (-1, 0, 1):
                yield from bins.get((kx + dx, ky + dy, kz + dz), ())


def write(out, seed, atom_count, side, segment_count):
    """Writes INCOOR into the folder `out`: `atom_count` atoms in a cube of
    `side` bohr centred on the origin, then `segment_count` segments."""
    rng = random.Random(seed)
    atoms = []
    bins = {}
    while len(atoms) < atom_count:
        p = [rng.uniform(-side / 2, side / 2) for _ in range(3)]
        if all(math.dist(p, atoms[i]) > 2.6 for i in _near(p, bins)):
            bins.setdefault(_bin(p), []).append(len(atoms))
            atoms.append(p)

    segments = []
    while len(segments) < segment_count:
        a = rng.randrange(len(atoms))
        v = [rng.gauss(0.0, 1.0) for _ in range(3)]
        n = math.sqrt(sum(c * c for c in v))
        p = [atoms[a][k] + RADIUS * v[k] / n for k in range(3)]
        if any(math.dist(p, atoms[i]) < RADIUS - 1e-6 for i in _near(p, bins) if i != a):
            continue
        segments.append((a + 1, p))

    with open(os.path.join(out, "INCOOR"), "w") as f:
        f.write("$title\nbenchmark: solvation surface of %d segments\n$coordinates\n" % segment_count)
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
