#!/usr/bin/env python3
"""l0.xyz as ASE reads it, against the structure file's own numbers.

Usage: read_by_ase.py QUORVEL_BINARY EXAMPLES_DIR

Each example runs with --xyz --html in a fresh folder. ASE reads every frame
of l0.xyz; the species, positions, cells, periodicity, energies, gradients,
frequencies and mode vectors must be those of the structure file, read here
on its own. The report, l0.bs and l0.mv must be the example's expected ones:
the options add files and change nothing else. Exit status 77 (skipped)
where ASE is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile

# The check lines and the count of failures of the fault tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "faults"))
import fault_kit  # noqa: E402
from fault_kit import check  # noqa: E402

try:
    import ase.io
    import numpy as np
except ImportError:
    print("skipped: ASE is not installed (Debian: apt-get install python3-ase)")
    sys.exit(77)

BINARY, EXAMPLES = (os.path.abspath(a) for a in sys.argv[1:3])
BOHR = np.float32(0.529177)
# Positions are floats: their last bit at a few angstrom is about 1e-7.
TOLERANCE = 2e-6

# The examples, and whether the scene folds their atoms into the cell (a
# completion mode, here $allbonds): l0.xyz then holds them folded too.
CASES = {
    "molecule": False,
    "crystal_allbonds": True,
    "slab": True,
    "optimisation": True,
    "lattice_optimisation": False,
    "vibrations": False,
}


def number_after(line, names):
    """The number after the first of `names` followed by "=" in a step-end line."""
    words = line.replace("=", " = ").replace("|", " ").split()
    for name in names:
        for k in range(len(words) - 2):
            if words[k] == name and words[k + 1] == "=":
                return float(words[k + 2])
    return None


def angstrom(values):
    return np.asarray(values, dtype=np.float32) * BOHR


def read_structure(path):
    """The structure file as its own lines say: atoms, cell, steps, modes."""
    lines = open(path).read().split("\n")
    found = {"cell": None, "symbols": [], "positions": [], "steps": [], "modes": None}
    k = 0
    while not lines[k].startswith("$coordinates"):
        if lines[k].startswith("$cell vector"):
            found["cell"] = [[float(v[c:c + 20]) for c in (10, 30, 50)] for v in lines[k + 1:k + 4]]
            k += 3
        k += 1
    k += 1
    while not lines[k].startswith("$") or lines[k].startswith("$endq"):
        line = lines[k]
        found["symbols"].append(line[:2].strip().capitalize())
        found["positions"].append([float(line[c:c + 20]) for c in (10, 30, 50)])
        k += 1
    current = [p[:] for p in found["positions"]]
    cell = found["cell"]
    atom = 0
    while k < len(lines):
        line = lines[k]
        if line.startswith("Harmonic"):
            break
        if line.startswith("df  bin"):
            found["steps"].append({"positions": [p[:] for p in current], "cell": cell,
                                   "energy": number_after(line, ("energy", "E")),
                                   "gradient": number_after(line, ("grad",))})
        elif line.startswith("df            x"):
            atom = 0
        elif line.startswith("df") and line[2:15].strip():
            current[atom] = [float(v) for v in line[7:42].split()[:3]]
            atom += 1
        elif line.startswith("cell") and k + 3 < len(lines) and lines[k + 1].startswith("    "):
            cell = [[float(v[c:c + 20]) for c in (10, 30, 50)] for v in lines[k + 1:k + 4]]
            k += 3
        k += 1
    if k < len(lines):
        while not lines[k].startswith("  Freq"):
            k += 1
        k += 1
        n = len(found["symbols"])
        frequencies, vectors = [], []
        while len(frequencies) < 3 * n:
            block = min(9, 3 * n - len(frequencies))
            frequencies += [float(lines[k][10 + 13 * j:17 + 13 * j]) for j in range(block)]
            rows = [[float(lines[k + 2 + r][5 + 13 * j:18 + 13 * j]) for j in range(block)] for r in range(3 * n)]
            vectors += [[row[j] for row in rows] for j in range(block)]
            k += 3 * n + 4
        found["modes"] = {"frequencies": frequencies, "vectors": vectors, "base": current}
    return found


def same_points(got, want_bohr, cell_bohr, folded):
    """Positions in angstrom against positions in bohr; with `folded`, the
    same points up to whole cell vectors."""
    want = angstrom(want_bohr).astype(float)
    got = np.asarray(got, dtype=float)
    if folded:
        cell = angstrom(cell_bohr).astype(float)
        shift = (got - want) @ np.linalg.inv(cell)
        got = got - np.round(shift) @ cell
    return got.shape == want.shape and bool(np.all(np.abs(got - want) <= TOLERANCE))


def check_example(name, folded, work):
    folder = os.path.join(work, name)
    os.mkdir(folder)
    source = os.path.join(EXAMPLES, name)
    shutil.copy(os.path.join(source, "INCOOR"), folder)
    run = subprocess.run([BINARY, "--xyz", "--html"], cwd=folder, capture_output=True)
    expected = os.path.join(source, "out")
    unchanged = run.stdout == open(os.path.join(expected, "stdout"), "rb").read() and run.stderr == b""
    for output in ("l0.bs", "l0.mv"):
        mine, theirs = os.path.join(folder, output), os.path.join(expected, output)
        same = open(mine, "rb").read() == open(theirs, "rb").read() if os.path.exists(theirs) else (
            not os.path.exists(mine))
        unchanged = unchanged and same
    check(f"{name}: the report, l0.bs and l0.mv are those without the options", run.returncode == 0 and unchanged
          and os.path.exists(os.path.join(folder, "l0.html")))

    structure = read_structure(os.path.join(folder, "INCOOR"))
    frames = ase.io.read(os.path.join(folder, "l0.xyz"), index=":")
    modes = structure["modes"]
    states = [{"positions": structure["positions"], "cell": structure["cell"], "energy": None}]
    states += structure["steps"]
    check(f"{name}: one frame per state", len(frames) == len(states) + (1 if modes else 0),
          f"{len(frames)} frames for {len(states)} states")
    periodic = structure["cell"] is not None
    slab = name == "slab"
    for f, (atoms, state) in enumerate(zip(frames, states)):
        where = f"{name}, frame {f}"
        check(f"{where}: species", atoms.get_chemical_symbols() == structure["symbols"],
              str(atoms.get_chemical_symbols()))
        check(f"{where}: positions", same_points(atoms.get_positions(), state["positions"],
                                                  state["cell"], folded and periodic), str(atoms.get_positions()))
        want_pbc = [periodic, periodic, periodic and not slab]
        check(f"{where}: periodicity", list(atoms.pbc) == want_pbc, str(atoms.pbc))
        if periodic:
            check(f"{where}: cell", np.allclose(atoms.cell.array, angstrom(state["cell"]), rtol=0, atol=TOLERANCE),
                  str(atoms.cell.array))
        if state["energy"] is not None:
            check(f"{where}: energy", atoms.get_potential_energy() == state["energy"],
                  f"{atoms.get_potential_energy()} for {state['energy']}")
            check(f"{where}: gradient", atoms.info.get("gradient") == state["gradient"], str(atoms.info))
    if modes:
        atoms = frames[-1]
        check(f"{name}: frequencies", list(atoms.info["frequencies"]) == modes["frequencies"],
              str(atoms.info.get("frequencies")))
        check(f"{name}: the modes' equilibrium", same_points(atoms.get_positions(), modes["base"], None, False))
        for m, vector in enumerate(modes["vectors"], start=1):
            got = atoms.arrays[f"mode_{m}"]
            want = angstrom(np.reshape(vector, (-1, 3))).astype(float)
            check(f"{name}: mode {m}", np.allclose(got, want, rtol=0, atol=TOLERANCE), f"{got} for {want}")


def main():
    work = tempfile.mkdtemp(prefix="quorvel-xyz-")
    try:
        for name, folded in CASES.items():
            check_example(name, folded, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if fault_kit.failures else 0


if __name__ == "__main__":
    sys.exit(main())
