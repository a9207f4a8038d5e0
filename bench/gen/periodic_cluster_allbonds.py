"""20,000 carbon atoms in a compact cluster in the middle of a 200-bohr cubic
cell with "$allbonds": every atom is stored and searched for bond images, but
the cluster touches no cell face, so no image is written."""
import os
import sys

out = sys.argv[1]
spacing = 2.9  # bohr; bonded to the six nearest neighbours only
edge = 28
count = 20000
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$cell vector\n")
    for v in ((200.0, 0.0, 0.0), (0.0, 200.0, 0.0), (0.0, 0.0, 200.0)):
        f.write(" " * 10 + "".join("%20.14f" % c for c in v) + "\n")
    f.write("$allbonds\n$coordinates\n")
    n = 0
    for i in range(edge):
        for j in range(edge):
            for k in range(edge):
                if n == count:
                    break
                x, y, z = ((c - edge / 2) * spacing for c in (i, j, k))
                f.write("c " + " " * 8 + "%20.14f%20.14f%20.14f\n" % (x, y, z))
                n += 1
    f.write("$end\n")
