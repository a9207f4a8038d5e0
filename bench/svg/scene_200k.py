"""Writes a 200,000-atom scene l0.bs in the converter's record layout into
the folder given: a 50 x 50 x 80 block of atoms 2.7 bohr apart, four
species in turn, one bond rule per pair of species that joins nearest
neighbours, so that every atom has up to six sticks (about 590,000 in all).
With a second argument N it also writes l0.mv with N frames, each moving
every atom a little, for timing --animate.

Two harder shapes of the same size, each in a scene of its own:
one_spot.bs puts all 200,000 atoms on one spot, and huge_ball.bs is the
block with one more atom of radius 400 bohr in its middle."""
import os
import sys

SPECIES = (("C ", 0.51, (0.4, 0.4, 0.4)), ("H ", 0.40, (0.97, 0.97, 0.97)),
           ("O ", 0.60, (0.9, 0.0, 0.0)), ("N ", 0.55, (0.2, 0.2, 0.9)))
HUGE = ("X ", 400.0, (0.2, 0.8, 0.2))
NX, NY, NZ = 50, 50, 80
POSITIONS = [(i * 2.7 - 66.0, j * 2.7 - 66.0, k * 2.7 - 107.0)
             for k in range(NZ) for j in range(NY) for i in range(NX)]


def write_scene(path, atoms, species):
    """atoms: (species name, x, y, z); species: (name, radius, colour)."""
    with open(path, "w") as f:
        for name, x, y, z in atoms:
            f.write(" atom      %s    %10.3f%10.3f%10.3f\n" % (name, x, y, z))
        f.write("\n")
        for name, radius, (r, g, b) in species:
            f.write(" spec      %s    %10.3f%10.3f%10.3f%10.3f\n" % (name, radius, r, g, b))
        f.write("\n")
        for a in range(len(species)):
            for b in range(a + 1):
                f.write(" bonds     %s    %s%10.3f%10.3f%10.3f%10.3f\n"
                        % (species[a][0], species[b][0], 0.0, 3.0, 0.109, 1.0))
        f.write("inc      1.000\n")


def main():
    out = sys.argv[1]
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    block = [(SPECIES[n % 4][0], x, y, z) for n, (x, y, z) in enumerate(POSITIONS)]
    write_scene(os.path.join(out, "l0.bs"), block, SPECIES)
    write_scene(os.path.join(out, "one_spot.bs"), [("C ", 0.0, 0.0, 0.0)] * len(POSITIONS), SPECIES[:1])
    write_scene(os.path.join(out, "huge_ball.bs"), block + [(HUGE[0], 0.0, 0.0, 0.0)], SPECIES + (HUGE,))
    if frames:
        with open(os.path.join(out, "l0.mv"), "w") as f:
            for frame in range(frames):
                f.write("frame%5d  0step %d\n" % (frame, frame))
                shift = 0.05 * frame
                values = ["%8.3f" % (c + shift) for p in POSITIONS for c in p]
                for start in range(0, len(values), 15):
                    f.write("".join(values[start:start + 15]) + "\n")


if __name__ == "__main__":
    main()
