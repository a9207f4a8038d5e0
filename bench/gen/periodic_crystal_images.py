"""A simple cubic carbon crystal of 18 x 18 x 18 atoms filling its cell, with
"$allbonds": each of the 972 bonds that cross a cell face gives an image at
both ends, 1944 images."""
import os
import sys

out = sys.argv[1]
spacing = 2.9  # bohr; bonded to the six nearest neighbours only
edge = 18
cell = edge * spacing
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$cell vector\n")
    for v in ((cell, 0.0, 0.0), (0.0, cell, 0.0), (0.0, 0.0, cell)):
        f.write(" " * 10 + "".join("%20.14f" % c for c in v) + "\n")
    f.write("$allbonds\n$coordinates\n")
    for i in range(edge):
        for j in range(edge):
            for k in range(edge):
                x, y, z = ((c - edge / 2 + 0.25) * spacing for c in (i, j, k))
                f.write("c " + " " * 8 + "%20.14f%20.14f%20.14f\n" % (x, y, z))
    f.write("$end\n")
