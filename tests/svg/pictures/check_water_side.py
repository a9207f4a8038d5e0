#!/usr/bin/env python3
"""The water examples drawn without --view show the molecule bent: the
H-O-H angle between the ball centres of the picture lies within 5 degrees
of the angle between the atoms in space.
Usage: check_water_side.py <quorvel-svg binary> <source dir>
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "browser"))
import scene_oracle  # noqa: E402

EXAMPLES = ("water", "vibrations", "solvation")
TOLERANCE = 5.0  # degrees


def angle(o, h1, h2):
    u = [a - b for a, b in zip(h1, o)]
    v = [a - b for a, b in zip(h2, o)]
    cosine = sum(a * b for a, b in zip(u, v)) / math.hypot(*u) / math.hypot(*v)
    return math.degrees(math.acos(max(-1.0, min(1.0, cosine))))


def ball_centres(svg, colour):
    """The centres of the circles filled with the gradient of `colour`."""
    hex_colour = "#%02x%02x%02x" % colour
    gradients = re.findall(r'<radialGradient id="(s\d+)"[^>]*>\s*<stop offset="0" [^>]*/>'
                           r'<stop offset="0.15" stop-color="([^"]+)"', svg)
    ids = {gid for gid, stop in gradients if stop == hex_colour}
    return [(float(x), float(y)) for x, y, gid in
            re.findall(r'<circle cx="([-\d.]+)" cy="([-\d.]+)" r="[-\d.]+" fill="url\(#(s\d+)\)"/>', svg)
            if gid in ids]


def main() -> int:
    binary, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    failures = []
    for name in EXAMPLES:
        scene = os.path.join(source, "examples", name, "out", "l0.bs")
        species, atoms, _, _ = scene_oracle.read_scene(scene)
        oxygen = next(p for n, p in atoms if n == "O")
        hydrogens = [p for n, p in atoms if n == "H"][:2]
        proc = subprocess.run([binary, scene, "-o", "-"], capture_output=True, text=True, timeout=60)
        if proc.returncode != 0:
            failures.append(f"{name}: status {proc.returncode}, {proc.stderr}")
            continue
        o_seen = ball_centres(proc.stdout, species["O"][1])
        h_seen = ball_centres(proc.stdout, species["H"][1])
        if len(o_seen) != 1 or len(h_seen) != 2:
            failures.append(f"{name}: {len(o_seen)} O and {len(h_seen)} H balls drawn, not 1 and 2")
            continue
        true, seen = angle(oxygen, *hydrogens), angle(o_seen[0], *h_seen)
        print(f"{name}: H-O-H {true:.1f} degrees in space, {seen:.1f} in the picture")
        if abs(true - seen) > TOLERANCE:
            failures.append(f"{name}: the picture shows H-O-H at {seen:.1f} degrees, not {true:.1f}")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
