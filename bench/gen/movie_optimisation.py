"""A 2,000-atom crystal optimisation of 500 steps: measures the movie's
reading loop (coordinate lines, folding) and the frame writer."""
import os
import random
import sys

out = sys.argv[1]
random.seed(11)
natoms, steps, edge = 2000, 500, 60.0
atoms = [(random.uniform(-30, 30), random.uniform(-30, 30), random.uniform(-30, 30)) for _ in range(natoms)]
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$cell vector\n")
    for v in ((edge, 0, 0), (0, edge, 0), (0, 0, edge)):
        f.write(" " * 10 + "".join(f"{c:20.14f}" for c in v) + "\n")
    f.write("$coordinates\n")
    for x, y, z in atoms:
        f.write(f"si{'':8}{x:20.14f}{y:20.14f}{z:20.14f}\n")
    f.write("$end\n")
    for step in range(steps):
        f.write("df            x           y           z          gradient\n")
        lines = []
        for i, (x, y, z) in enumerate(atoms, start=1):
            # Small moves; some atoms wander across a cell face.
            dx = 0.01 * ((i * 7 + step) % 11 - 5)
            lines.append(f"df{i:5d} {x + dx:11.6f} {y - dx:11.6f} {z + 0.5 * dx:10.6f}"
                         f"   {dx * 1e-3:14.6E} {-dx * 1e-3:14.6E} {dx * 5e-4:14.6E}\n")
        f.write("".join(lines))
        f.write(f"df  bin  energy =  {-1234.5678 - step * 1e-4:18.10f}  step {step + 1:6d} converging\n")
