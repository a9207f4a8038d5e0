"""A Pt(111) slab of 15 x 15 atoms in 13 layers (2925 atoms, ABC stacking)
centred at half height of its cell, with 30 bohr of vacuum and "$allbonds":
the slab test finds the vacuum inside the cell and joins the layer, and the
bonds across the side faces give 2486 image atoms, beyond the 2000 an image
list once held."""
import math
import os
import sys

out = sys.argv[1]
lattice = 7.408  # fcc lattice constant of platinum, bohr
d = lattice / math.sqrt(2)  # nearest-neighbour distance
spacing = lattice / math.sqrt(3)  # between (111) layers
n, layers, vacuum = 15, 13, 30.0
a1 = (n * d, 0.0, 0.0)
a2 = (n * d / 2, n * d * math.sqrt(3) / 2, 0.0)
height = (layers - 1) * spacing + vacuum
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$title\nbenchmark: Pt(111) slab, 15 x 15 x 13 atoms, 30 bohr of vacuum\n$cell vector\n")
    for v in (a1, a2, (0.0, 0.0, height)):
        f.write(" " * 10 + "".join("%20.14f" % c for c in v) + "\n")
    f.write("$allbonds\n$coordinates\n")
    for k in range(layers):
        shift = (k % 3) / 3.0  # A, B, C stacking: one third of the cell diagonal per layer
        z = height / 2 + (k - (layers - 1) / 2) * spacing
        for j in range(n):
            for i in range(n):
                u, v = (i + shift) / n, (j + shift) / n
                x = u * a1[0] + v * a2[0]
                y = u * a1[1] + v * a2[1]
                f.write("pt" + " " * 8 + "%20.14f%20.14f%20.14f\n" % (x, y, z))
    f.write("$end\n")
