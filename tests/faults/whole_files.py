#!/usr/bin/env python3
"""What a run leaves on disk when it meets another run, a link, a reader that
stops early, closed descriptors, a signal, an output it may not remove or an
input that changes under it: every output on disk is whole and from one run,
and a failed run says what it left.

Usage: whole_files.py QUORVEL_BINARY CASES_DIR

A long run is held in the middle by a report pipe that nobody reads yet: it
then has its temporary files open, which makes the timing of each fault
certain.
"""
import fcntl
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import fault_kit
from fault_kit import check, leftovers, read, skipped, strace_missing, traced, wait_for, write

BINARY, CASES = (os.path.abspath(a) for a in sys.argv[1:3])
OLD_SCENE = b" atom      H          9.000     9.000     9.000\n\ninc      1.000\n"
OLD_MOVIE = b"frame    7  0 an earlier run\n   9.000   9.000   9.000\n"
OLD_XYZ = b"1\nProperties=species:S:1:pos:R:3 an earlier run\nH 9 9 9\n"
OLD_PAGE = b"<!DOCTYPE html><title>an earlier run</title>\n"
UNTOUCHED = "l0.bs and l0.mv were not touched"


def long_structure(steps):
    """Water with `steps` optimisation steps: a report of ~85 bytes a step."""
    with open(os.path.join(CASES, "movie_molecule_steps/in/INCOOR")) as f:
        head = f.read().split("energy text")[0]
    step = ("df            x           y           z\n"
            "df   1      0.00000     0.00000    0.25000\n"
            "df   2      0.00000     1.50000   -0.90000\n"
            "df   3      0.00000    -1.50000   -0.90000\n"
            "df  bin  energy =  step\n")
    return head + step * steps


def reference(structure):
    """The scene and movie of a run alone (movie None when it writes none)."""
    with tempfile.TemporaryDirectory() as alone:
        write(os.path.join(alone, "INCOOR"), structure)
        subprocess.run([BINARY], cwd=alone, stdout=subprocess.DEVNULL, check=True)
        movie = os.path.join(alone, "l0.mv")
        return read(os.path.join(alone, "l0.bs")), read(movie) if os.path.exists(movie) else None


def pair(folder):
    movie = os.path.join(folder, "l0.mv")
    return read(os.path.join(folder, "l0.bs")), read(movie) if os.path.exists(movie) else None


def held_run(folder, args=(), **kwargs):
    """Starts a long run whose report pipe is not read: it stops in its movie
    phase, once its temporary files exist."""
    proc = subprocess.Popen([BINARY, *args], cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, **kwargs)
    deadline = time.time() + 60
    while not any(n.startswith(".l0.mv.") for n in os.listdir(folder)):
        if time.time() > deadline or proc.poll() is not None:
            raise RuntimeError("the long run did not reach its movie")
        time.sleep(0.005)
    return proc


def finish(proc):
    out, err = proc.communicate(timeout=120)
    return proc.returncode, err.decode(errors="replace")


def fresh(work, name, structure=None, old=True):
    folder = os.path.join(work, name)
    os.mkdir(folder)
    if structure is not None:
        write(os.path.join(folder, "INCOOR"), structure)
    if old:
        write(os.path.join(folder, "l0.bs"), OLD_SCENE)
        write(os.path.join(folder, "l0.mv"), OLD_MOVIE)
    return folder


def fresh_with_extras(work, name, structure):
    """A folder with old outputs of every kind, l0.xyz and l0.html included."""
    folder = fresh(work, name, structure)
    write(os.path.join(folder, "l0.xyz"), OLD_XYZ)
    write(os.path.join(folder, "l0.html"), OLD_PAGE)
    return folder


def all_old(folder):
    return (pair(folder) == (OLD_SCENE, OLD_MOVIE) and read(os.path.join(folder, "l0.xyz")) == OLD_XYZ and
            read(os.path.join(folder, "l0.html")) == OLD_PAGE)


def check_extra_outputs(work, outside):
    """l0.xyz and l0.html go with the scene and the movie: all of them or none."""
    names = ["INCOOR", "l0.bs", "l0.mv", "l0.xyz", "l0.html"]
    steps = long_structure(8)
    # The file-size limit (signal ignored) fails the write of l0.xyz, the
    # largest of the run's files, as a full disk would: nothing moves.
    folder = fresh_with_extras(work, "xyz-too-large", steps)
    limit = len(reference(steps)[1]) + 64

    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    proc = subprocess.run([BINARY, "--xyz", "--html"], cwd=folder, capture_output=True, preexec_fn=limited)
    err = proc.stderr.decode()
    check("l0.xyz on a full disk", proc.returncode == 2 and
          err == f"quorvel: cannot write l0.xyz: File too large; {UNTOUCHED}\n" and all_old(folder) and
          leftovers(folder, names) == [], err)

    # Links at l0.xyz and l0.html are replaced, their targets untouched.
    folder = fresh(work, "extra-links", steps, old=False)
    for output in ("l0.xyz", "l0.html"):
        write(os.path.join(outside, output + ".target"), "mine\n")
        os.symlink(os.path.join(outside, output + ".target"), os.path.join(folder, output))
    status = subprocess.run([BINARY, "--xyz", "--html"], cwd=folder, stdout=subprocess.DEVNULL).returncode
    check("links at l0.xyz and l0.html", status == 0 and
          not any(os.path.islink(os.path.join(folder, o)) for o in ("l0.xyz", "l0.html")) and
          read(os.path.join(folder, "l0.xyz")).startswith(b"3\n") and
          all(read(os.path.join(outside, o + ".target")) == b"mine\n" for o in ("l0.xyz", "l0.html")))

    # A report reader that stops after one line: the report stops there, and
    # the four files of the finished conversion are put in place together.
    steps_3000 = long_structure(3000)
    with tempfile.TemporaryDirectory() as alone:
        write(os.path.join(alone, "INCOOR"), steps_3000)
        subprocess.run([BINARY, "--xyz", "--html"], cwd=alone, stdout=subprocess.DEVNULL, check=True)
        want_xyz = read(os.path.join(alone, "l0.xyz"))
    folder = fresh_with_extras(work, "extras-head", steps_3000)
    proc = subprocess.Popen([BINARY, "--xyz", "--html"], cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    proc.stdout.readline()
    proc.stdout.close()
    err = proc.stderr.read().decode()
    check("| head -1 with --xyz --html", proc.wait(timeout=120) == 0 and err == "" and
          pair(folder) == reference(steps_3000) and read(os.path.join(folder, "l0.xyz")) == want_xyz and
          read(os.path.join(folder, "l0.html")) != OLD_PAGE and leftovers(folder, names) == [], err)


def main():
    work = tempfile.mkdtemp(prefix="quorvel-whole-")
    os.chmod(work, 0o755)
    try:
        long_input = long_structure(60000)
        water = read(os.path.join(CASES, "water_scene/in/INCOOR")).decode()
        long_pair = reference(long_input)
        water_pair = reference(water)

        # Two runs in one folder: the long one is overtaken by a short one
        # without a movie, and finishes last; the pair on disk is its own.
        # The other way round, the short one's scene stands alone.
        for order in ("short first", "long first"):
            folder = fresh(work, "two-" + order.replace(" ", "-"), long_input)
            write(os.path.join(folder, "WATER"), water)
            long_run = held_run(folder)
            if order == "short first":
                short = subprocess.run([BINARY, "WATER"], cwd=folder, capture_output=True)
                status, _ = finish(long_run)
                want = long_pair
            else:
                status, _ = finish(long_run)
                short = subprocess.run([BINARY, "WATER"], cwd=folder, capture_output=True)
                want = water_pair
            check("two runs, " + order, status == 0 and short.returncode == 0 and pair(folder) == want and
                  leftovers(folder, ["INCOOR", "WATER", "l0.bs", "l0.mv"]) == [],
                  f"statuses {status} {short.returncode}, files {os.listdir(folder)}")

        # A run waits while another holds the folder: nothing is put in place
        # until the lock is free.
        folder = fresh(work, "locked", water, old=False)
        lock = os.open(folder, os.O_RDONLY)
        fcntl.flock(lock, fcntl.LOCK_EX)
        proc = subprocess.Popen([BINARY], cwd=folder, stdout=subprocess.DEVNULL)
        time.sleep(1.0)
        waiting = proc.poll() is None and not os.path.exists(os.path.join(folder, "l0.bs"))
        os.close(lock)
        check("a run waits for the folder lock", waiting and proc.wait(timeout=60) == 0 and
              pair(folder) == water_pair)

        # Links at the output names are replaced, never followed; their
        # targets stay as they were, and a dangling link creates nothing.
        outside = os.path.join(work, "outside")
        os.mkdir(outside)
        for name, links in (("links to files", {"l0.bs": "notes", "l0.mv": "diary"}),
                            ("dangling links", {"l0.bs": "nothing", "l0.mv": "nothing"})):
            folder = fresh(work, name.replace(" ", "-"), long_structure(2), old=False)
            for output, target in links.items():
                if target != "nothing":
                    write(os.path.join(outside, target), "mine\n")
                os.symlink(os.path.join(outside, target), os.path.join(folder, output))
            status = subprocess.run([BINARY], cwd=folder, stdout=subprocess.DEVNULL).returncode
            targets_kept = all(read(os.path.join(outside, t)) == b"mine\n" for t in links.values() if t != "nothing")
            check(name, status == 0 and not any(os.path.islink(os.path.join(folder, o)) for o in links) and
                  pair(folder) == reference(long_structure(2)) and targets_kept and
                  not os.path.exists(os.path.join(outside, "nothing")))

        # A report reader that stops after one line (`quorvel | head -1` on a
        # 3,000-step file): the report stops there, the conversion runs to
        # its end and its pair is put in place, without a word.
        steps_3000 = long_structure(3000)
        folder = fresh(work, "head", steps_3000)
        proc = subprocess.Popen([BINARY], cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        proc.stdout.readline()
        proc.stdout.close()
        err = proc.stderr.read().decode()
        check("| head -1", proc.wait(timeout=60) == 0 and err == "" and
              pair(folder) == reference(steps_3000) and leftovers(folder, ["INCOOR", "l0.bs", "l0.mv"]) == [],
              err)

        # Closed standard descriptors never become an output file.
        for closed in ("0 1", "1", "0 1 2", "2"):
            folder = fresh(work, "closed-" + closed.replace(" ", ""), water, old=False)
            redirections = " ".join(f"{fd}>&-" if fd != "0" else "<&-" for fd in closed.split())
            status = subprocess.run(["bash", "-c", f'"$0" {redirections}', BINARY], cwd=folder,
                                    stdout=subprocess.DEVNULL).returncode
            check("closed descriptors " + closed, status == 0 and pair(folder) == water_pair)

        # SIGINT, SIGTERM and SIGHUP: the run ends by the signal, its
        # temporary files are gone and the old outputs stay.
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            folder = fresh(work, sig.name, long_input)
            # The signal acts by default, as from a terminal, even where the
            # test itself was started with it ignored.
            proc = held_run(folder, preexec_fn=lambda s=sig: signal.signal(s, signal.SIG_DFL))
            proc.send_signal(sig)
            status, _ = finish(proc)
            check(sig.name, status == -sig and pair(folder) == (OLD_SCENE, OLD_MOVIE) and
                  leftovers(folder, ["INCOOR", "l0.bs", "l0.mv"]) == [], f"status {status}, {os.listdir(folder)}")

        # A signal once the pair is in place (the renames held back by
        # strace): the run ends with its own status, the pair is the new one.
        no_strace = strace_missing()
        if no_strace:
            skipped(f"SIGTERM after the install: {no_strace}")
        else:
            folder = fresh(work, "after-install", long_structure(2))
            proc, pid = traced(folder, BINARY, [], "rename:delay_exit=2000000", stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
            reached = wait_for(lambda: read(os.path.join(folder, "l0.bs")) != OLD_SCENE)
            os.kill(pid, signal.SIGTERM)
            status = proc.wait(timeout=60)
            check("SIGTERM after the install", reached and status == 0 and
                  pair(folder) == reference(long_structure(2)) and
                  leftovers(folder, ["INCOOR", "l0.bs", "l0.mv"]) == [], f"status {status}, {os.listdir(folder)}")

        # The structure file cut short (in the middle of a line, which then
        # reads as a broken line), grown, rewritten to the same size with its
        # modification time put back, or replaced under its name during the
        # run.
        for change in ("truncated", "grown", "rewritten, time put back", "replaced"):
            folder = fresh(work, change.replace(" ", "-").replace(",", ""), long_input)
            proc = held_run(folder)
            path = os.path.join(folder, "INCOOR")
            if change == "truncated":
                os.truncate(path, len(long_input) // 2)
            elif change == "grown":
                with open(path, "a") as f:
                    f.write("df  bin  energy =  appended\n")
            elif change == "replaced":
                write(path + ".new", long_input)
                os.replace(path + ".new", path)
            else:
                before = os.stat(path)
                with open(path, "r+") as f:
                    f.write(long_input.replace("0.25000", "0.35000"))
                os.utime(path, ns=(before.st_atime_ns, before.st_mtime_ns))
            status, err = finish(proc)
            check("structure file " + change, status == 2 and
                  err == f"quorvel: INCOOR changed while it was read; {UNTOUCHED}\n" and
                  pair(folder) == (OLD_SCENE, OLD_MOVIE) and leftovers(folder, ["INCOOR", "l0.bs", "l0.mv"]) == [],
                  err)

        # An old movie that this user may not remove: the run fails rather
        # than leave it beside the new scene. Needs a second user: root runs
        # the case as "nobody" in a sticky folder; others cannot make it.
        if os.geteuid() == 0:
            folder = fresh(work, "sticky", water, old=False)
            write(os.path.join(folder, "l0.mv"), OLD_MOVIE)
            os.chmod(folder, 0o1777)
            os.chmod(os.path.join(folder, "INCOOR"), 0o644)
            proc = subprocess.run([BINARY], cwd=folder, user=65534, group=65534, capture_output=True)
            err = proc.stderr.decode()
            check("an old movie that cannot be removed", proc.returncode == 2 and
                  err == f"quorvel: cannot remove the old l0.mv: Operation not permitted; {UNTOUCHED}\n" and
                  not os.path.exists(os.path.join(folder, "l0.bs")) and
                  read(os.path.join(folder, "l0.mv")) == OLD_MOVIE and
                  leftovers(folder, ["INCOOR", "l0.mv"]) == [], err)
        else:
            skipped("an old movie that cannot be removed: needs root to act as a second user")
        check_extra_outputs(work, outside)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if fault_kit.failures else 0


if __name__ == "__main__":
    sys.exit(main())
