"""Writes the 200,000-atom block of bench/svg/scene_200k.py as a crystal into
the folder given: the same atoms, species and bond rules, with the corner
balls A1, B2, B3 and B4 of a cell 50 x 50 x 80 atoms wide, so that the page
can repeat it (2 x 2 x 2 repeats draw 1.6 million balls)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg"))
import scene_200k  # noqa: E402

STEP = 2.7
# A cell corner of the lattice, far enough from the atoms for no stick to reach it.
ORIGIN = (-66.0 - 1.5 * STEP, -66.0 - 1.5 * STEP, -107.0 - 1.5 * STEP)
CELL = ((scene_200k.NX * STEP, 0.0, 0.0), (0.0, scene_200k.NY * STEP, 0.0), (0.0, 0.0, scene_200k.NZ * STEP))
CORNER = (0.05, (1.0, 0.0, 0.0))


def main():
    out = sys.argv[1]
    atoms = [(scene_200k.SPECIES[n % 4][0], x, y, z) for n, (x, y, z) in enumerate(scene_200k.POSITIONS)]
    atoms.append(("A1", *ORIGIN))
    for name, vector in zip(("B2", "B3", "B4"), CELL):
        atoms.append((name, *(o + v for o, v in zip(ORIGIN, vector))))
    corners = [(name, *CORNER) for name in ("A1", "B2", "B3", "B4")]
    scene_200k.write_scene(os.path.join(out, "l0.bs"), atoms, scene_200k.SPECIES + tuple(corners))


if __name__ == "__main__":
    main()
