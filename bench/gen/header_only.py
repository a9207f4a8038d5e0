"""A 100 MB header of lines that are not keywords, then an empty coordinate
section: measures reading and keyword testing of header lines."""
import os
import sys

out = sys.argv[1]
line = "  some header text of a long calculation output, not a keyword at all      %10d\n"
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$title\n")
    for i in range(1_200_000):
        f.write(line % i)
    f.write("$coordinates\n$end\n")
