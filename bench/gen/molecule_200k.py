"""A 200,000-atom molecule (no cell) of four elements: measures the coordinate
section (reading, symbol lookup, atom records) and the species and bond
records for a large input. Each atom line carries a trailing comment so lines
are about as long as those written by the calculation programs."""
import os
import sys

out = sys.argv[1]
symbols = ("C ", "h ", "O ", "Fe")
count = 200_000
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$title\ngenerated molecule\n$dopm\n$coordinates\n")
    for n in range(count):
        i, j, k = n % 60, (n // 60) % 60, n // 3600
        x, y, z = i * 2.7 - 80.0, j * 2.7 - 80.0, k * 2.7 - 75.0
        f.write("%s        %20.14f%20.14f%20.14f   atom %d of the structure\n"
                % (symbols[n % 4], x, y, z, n + 1))
    f.write("$end\n")
