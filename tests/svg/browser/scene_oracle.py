"""What a picture of a scene must show, worked out from the scene file on its
own: the view, the fit to the canvas, the bonds (by testing every pair, which
is fine for small scenes) and the far-to-near order of what is drawn. The
browser checks compare screenshots with it."""
import math

MARGIN_PARTS = 25     # the margin is the shorter canvas side over this
LINE_WIDTH = 2.0      # pixels
BACKGROUND = (0x20, 0x24, 0x28)
LINE_COLOUR = (0xc0, 0xc0, 0xc0)


def rgb(values):
    """Colour channels from 0 to 1 (or one grey value) as 0-255 integers."""
    if len(values) < 3:
        values = [values[0]] * 3
    return tuple(round(min(max(v, 0.0), 1.0) * 255) for v in values[:3])


def read_scene(path):
    species, atoms, rules, lines = {}, [], {}, []
    for line in open(path, encoding="ascii"):
        f = line.split()
        if not f:
            continue
        if f[0] == "atom":
            atoms.append((f[1], tuple(float(v) for v in f[2:5])))
        elif f[0] == "spec":
            species[f[1]] = (max(float(f[2]), 0.0), rgb([float(v) for v in f[3:6]]))
        elif f[0] == "bonds":
            values = [float(v) for v in f[3:9]]
            rules[frozenset((f[1], f[2]))] = (values[0], values[1], values[2], rgb(values[3:]))
        elif f[0] == "line":
            lines.append(tuple(float(v) for v in f[1:7]))
    return species, atoms, rules, lines


def view_basis(text):
    """right, up, toward for a --view value; the picture's up is z, or y when
    the line of sight lies closest to the z axis."""
    axes = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1), "-x": (-1, 0, 0), "-y": (0, -1, 0), "-z": (0, 0, -1)}
    return basis_from(axes.get(text) or tuple(float(v) for v in text.replace(",", " ").split()))


def basis_from(d):
    n = math.sqrt(sum(v * v for v in d))
    t = tuple(v / n for v in d)
    ref = (0, 1, 0) if abs(t[2]) >= abs(t[0]) and abs(t[2]) >= abs(t[1]) else (0, 0, 1)
    along = sum(r * v for r, v in zip(ref, t))
    up = unit(tuple(r - along * v for r, v in zip(ref, t)))
    return cross(up, t), up, t


def unit(v):
    n = math.sqrt(dot(v, v))
    return tuple(x / n for x in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def positive(v):
    """v with its largest component (the first of equal ones) positive."""
    k = max(range(3), key=lambda i: (abs(v[i]), -i))
    return tuple(-x for x in v) if v[k] < 0 else v


def eigenvector(a, value):
    """The eigenvector of the symmetric 3x3 `a` for a single eigenvalue: the
    longest cross product of two rows of a - value I."""
    m = [[a[i][j] - (value if i == j else 0) for j in range(3)] for i in range(3)]
    return unit(max((cross(m[0], m[1]), cross(m[0], m[2]), cross(m[1], m[2])), key=lambda v: dot(v, v)))


def default_basis(atoms, species, lines):
    """The view quorvel-svg takes without --view: the principal axes of the
    cell box's corners (corner balls and line ends) turned 20 degrees about
    up and 15 about right, or of the drawn atoms; spreads within 2% count as
    equal, and the coordinate axes then settle the view."""
    box = [p for name, p in atoms if len(name) == 2 and name[0] in "AB" and name[1] in "1234"]
    box += [ln[k:k + 3] for ln in lines for k in (0, 3)]
    points = box or [p for name, p in atoms if name in species]
    if not points:
        return (1, 0, 0), (0, 1, 0), (0, 0, 1)
    mean = [sum(p[k] for p in points) / len(points) for k in range(3)]
    a = [[sum((p[i] - mean[i]) * (p[j] - mean[j]) for p in points) for j in range(3)] for i in range(3)]
    # Eigenvalues of a symmetric 3x3 matrix in closed form, largest first.
    off = a[0][1] ** 2 + a[0][2] ** 2 + a[1][2] ** 2
    q = (a[0][0] + a[1][1] + a[2][2]) / 3
    if off == 0:
        values = sorted((a[i][i] for i in range(3)), reverse=True)
    else:
        p = math.sqrt((sum((a[i][i] - q) ** 2 for i in range(3)) + 2 * off) / 6)
        b = [[(a[i][j] - (q if i == j else 0)) / p for j in range(3)] for i in range(3)]
        det = dot(b[0], cross(b[1], b[2]))
        phi = math.acos(max(-1.0, min(1.0, det / 2))) / 3
        first, last = q + 2 * p * math.cos(phi), q + 2 * p * math.cos(phi + 2 * math.pi / 3)
        values = [first, 3 * q - first - last, last]
    values = [max(v, 0.0) for v in values]
    equal = [values[k] - values[k + 1] <= 0.02 * values[k] for k in (0, 1)]
    if all(equal):
        right, up, toward = (1, 0, 0), (0, 1, 0), (0, 0, 1)
    elif equal[0]:
        right, up, toward = basis_from(positive(eigenvector(a, values[2])))
    else:
        right = positive(eigenvector(a, values[0]))
        if equal[1]:
            # Of z, y and x the one that lies most across `right`.
            best, toward = 0.0, None
            for axis in ((0, 0, 1), (0, 1, 0), (1, 0, 0)):
                across = tuple(c - dot(axis, right) * r for c, r in zip(axis, right))
                if math.sqrt(dot(across, across)) > best + 1e-4:
                    best, toward = math.sqrt(dot(across, across)), positive(unit(across))
        else:
            toward = positive(eigenvector(a, values[2]))
        up = cross(toward, right)
    if box:
        c, s = math.cos(math.radians(20)), math.sin(math.radians(20))
        toward, right = tuple(c * t + s * r for t, r in zip(toward, right)), tuple(c * r - s * t for t, r in zip(toward, right))
        c, s = math.cos(math.radians(15)), math.sin(math.radians(15))
        toward, up = tuple(c * t + s * u for t, u in zip(toward, up)), tuple(c * u - s * t for t, u in zip(toward, up))
    return right, up, toward


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


class Picture:
    """The items of a still picture in drawing order, in canvas pixels.
    Each item: kind ("atom", "stick", "line"), colour, and its shape: an atom
    a centre and radius, a stick or line its two ends and width. Sticks also
    keep the midpoint of their bond."""

    def __init__(self, scene_path, view=None, width=800, height=600):
        species, atoms, rules, lines = read_scene(scene_path)
        right, up, toward = view_basis(view) if view else default_basis(atoms, species, lines)
        drawn = [(i, name, p) for i, (name, p) in enumerate(atoms) if name in species]
        box = []
        for _, name, p in drawn:
            r = species[name][0]
            box.append((dot(right, p) - r, dot(up, p) - r, dot(right, p) + r, dot(up, p) + r))
        for ln in lines:
            for p in (ln[:3], ln[3:]):
                box.append((dot(right, p), dot(up, p), dot(right, p), dot(up, p)))
        left, bottom = min(b[0] for b in box), min(b[1] for b in box)
        right_edge, top = max(b[2] for b in box), max(b[3] for b in box)
        margin = min(width, height) / MARGIN_PARTS
        scale = min((width - 2 * margin) / (right_edge - left), (height - 2 * margin) / (top - bottom))
        cx, cy = (left + right_edge) / 2, (bottom + top) / 2
        self.scale = scale

        def canvas(p):
            return (width / 2 + (dot(right, p) - cx) * scale, height / 2 - (dot(up, p) - cy) * scale)

        def enclosed(name, p):
            # A ball wholly inside a larger one is not drawn.
            r = species[name][0]
            return any(species[n][0] > r and math.dist(p, q) <= species[n][0] - r for _, n, q in drawn)

        items = []  # (depth, kind order, index, item)
        for i, name, p in drawn:
            radius, colour = species[name]
            if radius > 0 and not enclosed(name, p):
                items.append((dot(toward, p), 2, i, {"kind": "atom", "species": name, "colour": colour,
                                                       "centre": canvas(p), "radius": radius * scale}))
        k = 0
        for a in range(len(drawn)):
            for b in range(a + 1, len(drawn)):
                (ia, na, pa), (ib, nb, pb) = drawn[a], drawn[b]
                rule = rules.get(frozenset((na, nb)))
                if rule is None:
                    continue
                shortest, longest, stick, colour = rule
                d = [q - p for p, q in zip(pa, pb)]
                length = math.sqrt(dot(d, d))
                if stick <= 0 or length > longest or length < shortest:
                    continue
                start = math.sqrt(max(species[na][0] ** 2 - stick ** 2, 0))
                end = length - math.sqrt(max(species[nb][0] ** 2 - stick ** 2, 0))
                if end <= start:
                    continue
                e1 = [p + v * start / length for p, v in zip(pa, d)]
                e2 = [p + v * end / length for p, v in zip(pa, d)]
                middle = [p + v / 2 for p, v in zip(pa, d)]
                items.append(((dot(toward, e1) + dot(toward, e2)) / 2, 1, k,
                              {"kind": "stick", "colour": colour, "ends": (canvas(e1), canvas(e2)),
                               "width": 2 * stick * scale, "bond_middle": canvas(middle)}))
                k += 1
        for i, ln in enumerate(lines):
            items.append(((dot(toward, ln[:3]) + dot(toward, ln[3:])) / 2, 0, i,
                          {"kind": "line", "colour": LINE_COLOUR, "ends": (canvas(ln[:3]), canvas(ln[3:])),
                           "width": LINE_WIDTH}))
        items.sort(key=lambda item: item[:3])
        for depth, _, _, item in items:
            item["depth"] = depth
        self.items = [item[3] for item in items]


def distance_to_segment(point, ends):
    (x1, y1), (x2, y2) = ends
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((point[0] - x1) * dx + (point[1] - y1) * dy) / length2))
    return math.hypot(point[0] - x1 - t * dx, point[1] - y1 - t * dy)


def covers(item, point, slack):
    """True when the item's shape comes within `slack` pixels of the point."""
    if item["kind"] == "atom":
        return math.hypot(point[0] - item["centre"][0], point[1] - item["centre"][1]) < item["radius"] + slack
    return distance_to_segment(point, item["ends"]) < item["width"] / 2 + slack


def clear_of_nearer_items(items, index, point, slack=2.0):
    """True when nothing drawn after item `index` comes near the point. Items
    of equal depth count as drawn after it, whatever order ties take."""
    depth = items[index]["depth"]
    return not any(covers(item, point, slack) for j, item in enumerate(items)
                   if j > index or (j < index and item["depth"] >= depth - 1e-4))
