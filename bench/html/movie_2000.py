"""Writes a 2,000-atom scene l0.bs and a 500-frame movie l0.mv in the
converter's record layout into the folder given: a 10 x 10 x 20 block of
atoms 2.7 bohr apart, four species in turn, nearest neighbours joined by
sticks, and frames in which every atom swings a little about its place, as
in a vibration mode."""
import math
import os
import sys

out = sys.argv[1]
frames = 500
species = (("C ", 0.51, (0.4, 0.4, 0.4)), ("H ", 0.40, (0.97, 0.97, 0.97)),
           ("O ", 0.60, (0.9, 0.0, 0.0)), ("N ", 0.55, (0.2, 0.2, 0.9)))
nx, ny, nz = 10, 10, 20
positions = [(i * 2.7 - 12.0, j * 2.7 - 12.0, k * 2.7 - 26.0)
             for k in range(nz) for j in range(ny) for i in range(nx)]
with open(os.path.join(out, "l0.bs"), "w") as f:
    for n, (x, y, z) in enumerate(positions):
        f.write(" atom      %s    %10.3f%10.3f%10.3f\n" % (species[n % 4][0], x, y, z))
    f.write("\n")
    for name, radius, (r, g, b) in species:
        f.write(" spec      %s    %10.3f%10.3f%10.3f%10.3f\n" % (name, radius, r, g, b))
    f.write("\n")
    for a in range(4):
        for b in range(a + 1):
            f.write(" bonds     %s    %s%10.3f%10.3f%10.3f%10.3f\n"
                    % (species[a][0], species[b][0], 0.0, 3.0, 0.109, 1.0))
    f.write("inc      1.000\n")
with open(os.path.join(out, "l0.mv"), "w") as f:
    for frame in range(frames):
        mode, step = frame // 20 + 1, frame % 20
        amplitude = 0.3 * math.sin(2 * math.pi * step / 20)
        f.write("frame mode%5d%8.1f cm-1%8.3f\n" % (mode, 100.0 * mode, amplitude))
        values = []
        for n, p in enumerate(positions):
            axis = (n + mode) % 3
            values += ["%8.3f" % (c + (amplitude if a == axis else 0.0)) for a, c in enumerate(p)]
        for start in range(0, len(values), 15):
            f.write("".join(values[start:start + 15]) + "\n")
