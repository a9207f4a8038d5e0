"""A 300-atom harmonic vibration table (900 modes) animated with 10 steps per
mode: measures the mode-table reader and the frame writer."""
import os
import random
import sys

out = sys.argv[1]
random.seed(5)
natoms = 300
modes = 3 * natoms
with open(os.path.join(out, "INCOOR"), "w") as f:
    f.write("$vibampli 1.0 10\n$coordinates\n")
    for i in range(natoms):
        x, y, z = (random.uniform(-20, 20) for _ in range(3))
        f.write(f"c {'':8}{x:20.14f}{y:20.14f}{z:20.14f}\n")
    f.write("$end\nHarmonic analysis\n  Freq\n")
    for mode0 in range(1, modes + 1, 9):
        nblk = min(9, modes - mode0 + 1)
        f.write("    " + "".join(f"{'':6}{10.0 + 3.1 * (mode0 + m):7.1f}" for m in range(nblk)) + "\n")
        f.write("  reduced masses and other lines\n")
        rows = []
        for a in range(natoms):
            for k in range(3):
                rows.append(" C   " + "".join(f"{random.uniform(-0.3, 0.3):13.6f}" for _ in range(nblk)) + "\n")
        f.write("".join(rows))
        f.write("\n  ----\n")
