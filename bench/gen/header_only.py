"""A 100 MB structure file whose header never reaches "$coordinates":
measures reading and keyword testing of header lines."""
import os
import sys

out = sys.argv[1]
line = "  some header text of a long calculation output, not a keyword at all      %10d\n"
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$title\n")
    for i in range(1_200_000):
        f.write(line % i)
