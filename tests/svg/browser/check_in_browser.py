#!/usr/bin/env python3
"""Draws every example with quorvel-svg and checks the pictures in a real
browser: each must be well-formed XML (xmllint); headless Chromium takes a
screenshot of a page that shows them, and its pixels must match what
scene_oracle works out from the scene file on its own.

  stills      every example's scene (its view from examples/pictures.txt,
              else the default view), all on one page: the background in two corners, each
              species' colour at the centre of its nearest atom that
              nothing covers, and the colour halfway along every bond
              stick and cell line that nothing covers.
  animations  the examples drawn with --animate (at 4 frames per second),
              each shown three times on one page with its clock stopped at
              three moments (SVG setCurrentTime): in the first frame, the
              second and the sixth, of which a later one must differ from
              the first.

Exit status 77 (skipped) when chromium or xmllint is not installed.
Usage: check_in_browser.py stills|animations <quorvel-svg binary> <source dir>
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_pixels  # noqa: E402
import scene_oracle  # noqa: E402

WIDTH, HEIGHT = 800, 600
COLUMNS = 4
SKIPPED = 77
# Largest difference per channel from the expected colour. The centre of a
# ball lies inside the flat band of its shading and sticks are flat, so only
# anti-aliasing and dithering move the colour.
TOLERANCE = 6
# A ball, stick or line thinner than this is not checked (a pixel at its
# centre is not wholly covered).
SMALLEST_RADIUS, SMALLEST_WIDTH = 4.0, 3.0
FPS = 4
# Seconds: inside the first, the second and the sixth frame at FPS. The
# first modes of a vibration move the molecule along one axis, which may be
# the line of sight: such frames look alike, so a later one is shown too.
MOMENTS = (0.1, 0.375, 1.375)


def picture_list(source):
    pictures = []
    with open(os.path.join(source, "examples", "pictures.txt"), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if words and not words[0].startswith("#"):
                pictures.append((words[0], words[1:]))
    return pictures


def option(options, name, default):
    return options[options.index(name) + 1] if name in options else default


def without(options, *names):
    """The options less the named ones (with their values, except --animate)."""
    kept, i = [], 0
    while i < len(options):
        if options[i] in names:
            i += 1 if options[i] == "--animate" else 2
            continue
        kept.append(options[i])
        i += 1
    return kept


def draw(binary, source, name, options, path):
    folder = os.path.join(source, "examples", name)
    proc = subprocess.run([binary, *options, "out/l0.bs", "-o", path], cwd=folder, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=120)
    if proc.returncode != 0 or proc.stderr:
        raise RuntimeError(f"{name}: quorvel-svg status {proc.returncode}, stderr {proc.stderr!r}")


def screenshot(chromium, page, path, width, height, moment_ms):
    with tempfile.TemporaryDirectory(prefix="quorvel-chromium-") as profile:
        proc = subprocess.run(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             f"--user-data-dir={profile}", "--hide-scrollbars", "--force-device-scale-factor=1",
             f"--window-size={width},{height}", f"--virtual-time-budget={moment_ms}", f"--screenshot={path}",
             "file://" + page],
            stdin=subprocess.DEVNULL, capture_output=True, timeout=180)
    if not os.path.isfile(path):
        raise RuntimeError(f"chromium wrote no screenshot (status {proc.returncode}): {proc.stderr[-2000:]!r}")
    return png_pixels.Image(path)


def write_page(folder, blocks, columns, script=""):
    """A page with the blocks (HTML of one picture each) side by side,
    `columns` in a row; returns its path and size."""
    page = os.path.join(folder, "page.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html>\n<html><body style="margin:0">\n')
        for i, block in enumerate(blocks):
            f.write(f'<div style="position:absolute;left:{(i % columns) * WIDTH}px;'
                    f'top:{(i // columns) * HEIGHT}px">{block}</div>\n')
        f.write(f"<script>{script}</script>\n</body></html>\n")
    return page, min(len(blocks), columns) * WIDTH, ((len(blocks) + columns - 1) // columns) * HEIGHT


def near(actual, expected):
    return all(abs(a - e) <= TOLERANCE for a, e in zip(actual, expected))


class Region:
    """One picture's part of a screenshot."""

    def __init__(self, image, index, columns=COLUMNS):
        self.image, self.left, self.top = image, (index % columns) * WIDTH, (index // columns) * HEIGHT

    def pixel(self, x, y):
        return self.image.pixel(self.left + int(x), self.top + int(y))

    def corners(self):
        return [self.pixel(3, 3), self.pixel(WIDTH - 4, HEIGHT - 4)]


def check_still(name, region, picture, failures):
    """Checks one picture; returns how many pixels it checked."""
    checked = 0
    for corner in region.corners():
        checked += 1
        if not near(corner, scene_oracle.BACKGROUND):
            failures.append(f"{name}: corner shows {corner}, not the background {scene_oracle.BACKGROUND}")
    items = picture.items
    species_seen, species_checked = set(), set()
    for index in range(len(items) - 1, -1, -1):  # nearest first
        item = items[index]
        if item["kind"] != "atom":
            continue
        species_seen.add(item["species"])
        if (item["species"] in species_checked or item["radius"] < SMALLEST_RADIUS
                or not scene_oracle.clear_of_nearer_items(items, index, item["centre"])):
            continue
        species_checked.add(item["species"])
        checked += 1
        colour = region.pixel(*item["centre"])
        if not near(colour, item["colour"]):
            failures.append(f"{name}: species {item['species']} at {item['centre']} shows {colour}, "
                            f"not {item['colour']}")
    big_species = {i["species"] for i in items if i["kind"] == "atom" and i["radius"] >= SMALLEST_RADIUS}
    if big_species - species_checked:
        failures.append(f"{name}: no uncovered atom to check for species {sorted(big_species - species_checked)}")
    for kind in ("stick", "line"):
        count = 0
        for index, item in enumerate(items):
            if item["kind"] != kind or item["width"] < (SMALLEST_WIDTH if kind == "stick" else 0):
                continue
            middle = item["bond_middle"] if kind == "stick" else tuple(
                (a + b) / 2 for a, b in zip(*item["ends"]))
            ends = item["ends"]
            if min(abs(middle[0] - e[0]) + abs(middle[1] - e[1]) for e in ends) < 3:
                continue  # too close to where the visible stick ends
            if not scene_oracle.clear_of_nearer_items(items, index, middle):
                continue
            # Of the pixels around the middle, the one whose centre lies nearest the axis.
            x, y = min(((int(middle[0]) + dx, int(middle[1]) + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)),
                       key=lambda p: scene_oracle.distance_to_segment((p[0] + 0.5, p[1] + 0.5), ends))
            count += 1
            colour = region.pixel(x, y)
            if not near(colour, item["colour"]):
                failures.append(f"{name}: {kind} halfway at ({x}, {y}) shows {colour}, not {item['colour']}")
        if count == 0 and any(i["kind"] == kind for i in items):
            failures.append(f"{name}: no uncovered {kind} to check")
        checked += count
    return checked


def check_stills(binary, source, chromium, folder, failures):
    pictures = picture_list(source)
    files = []
    for name, options in pictures:
        files.append(os.path.join(folder, name + ".svg"))
        draw(binary, source, name, without(options, "--animate", "--fps"), files[-1])
    yield files
    page, width, height = write_page(folder, [f'<img src="{os.path.basename(f)}">' for f in files], COLUMNS)
    # The pictures load as images, one after another; on a busy machine the
    # screenshot can come before the last ones are shown (a white page where
    # a picture belongs). Such a shot is taken again with more time; a
    # picture that is wrong stays wrong however long the browser waits.
    for budget in (500, 3000, 10000):
        attempt = []
        image = screenshot(chromium, page, os.path.join(folder, "stills.png"), width, height, budget)
        for index, (name, options) in enumerate(pictures):
            picture = scene_oracle.Picture(os.path.join(source, "examples", name, "out", "l0.bs"),
                                           option(options, "--view", None), WIDTH, HEIGHT)
            checked = check_still(name, Region(image, index), picture, attempt)
            print(f"{name}: {checked} pixels checked")
        if not attempt:
            break
        print(f"{len(attempt)} failures with {budget} ms for the page to load")
    failures.extend(attempt)


def check_animations(binary, source, chromium, folder, failures):
    animated = [(name, options) for name, options in picture_list(source) if "--animate" in options]
    files = []
    for name, options in animated:
        files.append(os.path.join(folder, name + ".svg"))
        draw(binary, source, name, without(options, "--fps") + ["--fps", str(FPS)], files[-1])
    yield files
    # Each picture inline, once per moment, its ids made unique on the page.
    blocks = []
    for moment in MOMENTS:
        for index, file in enumerate(files):
            svg = open(file, encoding="utf-8").read().split("?>\n", 1)[1]
            prefix = f"m{len(blocks)}"
            svg = svg.replace('id="s', f'id="{prefix}s').replace("url(#s", f"url(#{prefix}s")
            blocks.append(svg.replace("<svg ", f'<svg data-moment="{moment}" ', 1))
    script = ("addEventListener('load', () => document.querySelectorAll('svg[data-moment]').forEach(svg => {"
              " svg.pauseAnimations(); svg.setCurrentTime(parseFloat(svg.dataset.moment)); }));")
    page, width, height = write_page(folder, blocks, len(files), script)
    shot = screenshot(chromium, page, os.path.join(folder, "animations.png"), width, height, 1000)
    for index, (name, _) in enumerate(animated):
        shown = [Region(shot, index + k * len(files), len(files)) for k in range(len(MOMENTS))]
        for corner in [c for region in shown for c in region.corners()]:
            if not near(corner, scene_oracle.BACKGROUND):
                failures.append(f"{name}: corner shows {corner}, not the background")
        # Edges of the same picture differ by a few tens between two places on the page.
        changed = max(sum(max(abs(a - b) for a, b in zip(shown[0].pixel(x, y), later.pixel(x, y))) > 64
                          for y in range(0, HEIGHT, 2) for x in range(0, WIDTH, 2)) for later in shown[1:])
        print(f"{name}: {changed} of {WIDTH * HEIGHT // 4} sampled pixels change between "
              f"{MOMENTS[0]} s and a later moment")
        if changed < 20:
            failures.append(f"{name}: the animation shows the same picture at {', '.join(map(str, MOMENTS))} s")
    if not animated:
        failures.append("examples/pictures.txt lists no animation")


def main() -> int:
    mode, binary, source = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    xmllint = shutil.which("xmllint")
    if not chromium or not xmllint:
        print("skipped: chromium or xmllint is not installed, so the pictures are not checked in a browser")
        return SKIPPED
    failures = []
    with tempfile.TemporaryDirectory(prefix="quorvel-browser-") as folder:
        checks = {"stills": check_stills, "animations": check_animations}[mode]
        steps = checks(binary, source, chromium, folder, failures)
        files = next(steps)
        proc = subprocess.run([xmllint, "--noout", *files], capture_output=True, text=True)
        if proc.returncode != 0:
            failures.append(f"xmllint: {proc.stdout}{proc.stderr}")
        for _ in steps:
            pass
    for failure in failures:
        print("FAIL " + failure)
    print(f"{mode}: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
