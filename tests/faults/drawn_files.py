#!/usr/bin/env python3
"""What quorvel-svg and quorvel-html leave at the name of their picture or
page when they meet a link, another run, a FIFO, closed descriptors, a reader
that stops early, a memory limit, a signal or a full disk: an old file stays
whole until a new whole one replaces it, and every failure is one line and
exit status 2.

Usage: drawn_files.py QUORVEL_SVG_BINARY QUORVEL_HTML_BINARY EXAMPLES_DIR [--sanitized]

--sanitized leaves out the memory limit, which the sanitizers' shadow memory
does not allow. The cases that need strace (a signal in the middle of the
write, or right after the install) or a small file system of their own
(tmpfs in a mount namespace, made as root or through a user namespace) are
skipped where these cannot be had, each on a line "skipped: REASON".
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import fault_kit
from fault_kit import check, leftovers, read, skipped, strace_missing, traced, wait_for, write

SVG, HTML, EXAMPLES = (os.path.abspath(a) for a in sys.argv[1:4])
SANITIZED = "--sanitized" in sys.argv[4:]
# Each drawer with its output and arguments that make a run fail once it has
# read its inputs (a frame the movie lacks, a movie that is not there).
DRAWERS = (("quorvel-svg", SVG, "l0.svg", ["--frame", "999"]),
           ("quorvel-html", HTML, "l0.html", ["l0.bs", "missing.mv"]))
OLD = b"an old file, not to be lost\n"


def fresh(work, name, example="vibrations"):
    """A folder holding the scene and movie of an example."""
    folder = os.path.join(work, name)
    os.mkdir(folder)
    for part in ("l0.bs", "l0.mv"):
        source = os.path.join(EXAMPLES, example, "out", part)
        if os.path.exists(source):
            shutil.copy(source, folder)
    return folder


def drawn(binary, folder, *args, timeout=120):
    """A run of `binary`; one that hangs is killed and has status None."""
    try:
        return subprocess.run([binary, *args], cwd=folder, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired as hung:
        return subprocess.CompletedProcess(hung.cmd, None, b"", b"hung")


def full_disk(work, program, binary, output):
    """The output on a small tmpfs filled to many levels below and above what
    the new file needs: a run either puts the whole new file in place (status
    0) or fails with "No space left on device" and leaves the old one."""
    folder = fresh(work, program + "-disk")
    subprocess.run([binary, "-o", "want"], cwd=folder, check=True, capture_output=True)
    need = os.path.getsize(os.path.join(folder, "want"))
    old = OLD * (need // len(OLD) // 2)
    mount = os.path.join(folder, "small")
    os.mkdir(mount)
    size_kb = (need + len(old)) // 1024 + 64
    # Inside a mount namespace of its own: a tmpfs of its own size, the old
    # output on it, then a filler that leaves FREE bytes, for each level.
    script = r"""
set -u
mount -t tmpfs -o size=${SIZE}k tmpfs "$MOUNT" || exit 77
for free in $LEVELS; do
  rm -f "$MOUNT"/* "$MOUNT"/.[!.]*
  cat "$OLD_FILE" > "$MOUNT/$OUTPUT"
  avail=$(( $(stat -f -c '%a * %S' "$MOUNT") ))
  fill=$(( avail - free ))
  (( fill > 0 )) && head -c "$fill" /dev/zero > "$MOUNT/filler" 2>/dev/null
  "$BINARY" -o "$MOUNT/$OUTPUT" > /dev/null 2> "$ERR"
  status=$?
  if [[ $status == 0 ]] && cmp -s "$MOUNT/$OUTPUT" "$WANT"; then state=new
  elif [[ $status == 2 ]] && cmp -s "$MOUNT/$OUTPUT" "$OLD_FILE" &&
       [[ "$(cat "$ERR")" == "$PROGRAM: cannot write $MOUNT/$OUTPUT: No space left on device" ]]; then state=old
  else state="bad (status $status: $(cat "$ERR"))"
  fi
  left=$(ls -A "$MOUNT" | grep -v -x -e "$OUTPUT" -e filler | tr '\n' ' ')
  echo "$free $state $left"
done
"""
    levels = sorted({0, 4096, need // 3, need - 4096, need, need + 8192, need + 65536,
                     need + 4096 * 40, 10 * 1024 * 1024})
    old_file = os.path.join(folder, "old")
    write(old_file, old)
    env = dict(os.environ, SIZE=str(size_kb), MOUNT=mount, LEVELS=" ".join(map(str, levels)), OLD_FILE=old_file,
               OUTPUT=output, BINARY=binary, ERR=os.path.join(folder, "err"), WANT=os.path.join(folder, "want"),
               PROGRAM=program)
    if shutil.which("unshare") is None:
        skipped(f"{program}, full disk: unshare is not installed")
        return
    # A mount namespace of its own: root may make one directly where it has
    # CAP_SYS_ADMIN; without it (and for other users) a user namespace that
    # maps the user to root gives one.
    routes = [["unshare", "--user", "--map-root-user", "--mount"]]
    if os.geteuid() == 0:
        routes.insert(0, ["unshare", "--mount"])
    refusals = []
    for namespace in routes:
        proc = subprocess.run([*namespace, "bash", "-c", script], cwd=folder, env=env, capture_output=True,
                              timeout=600)
        if proc.returncode == 0 and proc.stdout:
            break
        refusals.append(f"{' '.join(namespace)}: {proc.stderr.decode().strip() or 'status ' + str(proc.returncode)}")
    else:
        skipped(f"{program}, full disk: no tmpfs of its own can be mounted here ({'; '.join(refusals)})")
        return
    lines = proc.stdout.decode().splitlines()
    states = [line.split(" ", 2)[1] for line in lines]
    check(f"{program}, full disk at {len(lines)} fill levels",
          all(line.split(" ", 2)[1] in ("new", "old") and line.split(" ", 2)[2:] in ([], [""]) for line in lines)
          and "new" in states and "old" in states, "\n  " + "\n  ".join(lines))


def main():
    work = tempfile.mkdtemp(prefix="quorvel-drawn-")
    os.chmod(work, 0o755)
    no_strace = strace_missing()
    stdout_was_link = os.path.islink("/dev/stdout")
    try:
        for program, binary, output, failing in DRAWERS:
            want = drawn(binary, fresh(work, program + "-reference"), "-o", "-").stdout
            inputs = ["l0.bs", "l0.mv"]

            # A link at the output name is replaced; its target stays.
            folder = fresh(work, program + "-link")
            write(os.path.join(work, program + "-target"), OLD)
            os.symlink(os.path.join(work, program + "-target"), os.path.join(folder, output))
            run = drawn(binary, folder)
            check(f"{program}, a link at {output}", run.returncode == 0 and
                  not os.path.islink(os.path.join(folder, output)) and read(os.path.join(folder, output)) == want
                  and read(os.path.join(work, program + "-target")) == OLD)

            # A run that fails leaves the old file as it was, and no temporary.
            folder = fresh(work, program + "-failed")
            write(os.path.join(folder, output), OLD)
            run = drawn(binary, folder, *failing)
            check(f"{program}, a failed run keeps the old {output}", run.returncode == 2 and
                  read(os.path.join(folder, output)) == OLD and not leftovers(folder, inputs + [output]),
                  f"status {run.returncode}, files {os.listdir(folder)}")

            # Two runs writing one name at once, again and again: the file is
            # always the whole output of one of them.
            folder = fresh(work, program + "-two")
            shutil.copy(os.path.join(EXAMPLES, "crystal_allbonds/out/l0.bs"), os.path.join(folder, "other.bs"))
            other = drawn(binary, folder, "other.bs", "-o", "-").stdout
            mixed = []
            for attempt in range(8):
                procs = [subprocess.Popen([binary, *scene, "-o", output], cwd=folder, stderr=subprocess.DEVNULL)
                         for scene in ([], ["other.bs"], [], ["other.bs"])]
                statuses = [proc.wait(timeout=120) for proc in procs]
                if statuses != [0] * 4 or read(os.path.join(folder, output)) not in (want, other) or \
                        leftovers(folder, inputs + ["other.bs", output]):
                    mixed.append(f"attempt {attempt}: statuses {statuses}, files {os.listdir(folder)}")
            check(f"{program}, runs at once", not mixed, "; ".join(mixed))

            # A FIFO at the name: without a reader refused at once, with one
            # written directly.
            folder = fresh(work, program + "-fifo")
            os.mkfifo(os.path.join(folder, "pipe"))
            run = drawn(binary, folder, "-o", "pipe", timeout=20)
            check(f"{program}, a FIFO without a reader", run.returncode == 2 and
                  run.stderr == f"{program}: cannot write pipe: No such device or address\n".encode(),
                  run.stderr.decode())
            with open(os.path.join(work, program + "-from-fifo"), "wb") as got:
                reader = subprocess.Popen(["cat", "pipe"], cwd=folder, stdout=got)
                # The reader opens the FIFO first, so the program finds it there.
                time.sleep(0.3)
                run = drawn(binary, folder, "-o", "pipe")
                reader.wait(timeout=60)
            check(f"{program}, a FIFO with a reader", run.returncode == 0 and
                  read(os.path.join(work, program + "-from-fifo")) == want)

            # /dev/stdout names the program's own standard output, here a
            # file the shell appends to: written through it, never replaced.
            folder = fresh(work, program + "-dev-stdout")
            write(os.path.join(folder, "appended"), b"before\n")
            status = subprocess.run(["bash", "-c", '"$0" -o /dev/stdout >> appended', binary], cwd=folder).returncode
            check(f"{program}, -o /dev/stdout >> file", status == 0 and
                  read(os.path.join(folder, "appended")) == b"before\n" + want and
                  os.path.islink("/dev/stdout") == stdout_was_link and not leftovers(folder, inputs + ["appended"]))

            # Closed standard descriptors: the output never lands on one, and
            # diagnostics never land in the output.
            for closed in ("2", "1 2", "0 1 2"):
                folder = fresh(work, program + "-closed-" + closed.replace(" ", ""))
                # A species without a spec record: a warning goes to the
                # closed standard error while the output is open.
                with open(os.path.join(folder, "l0.bs"), "a") as f:
                    f.write(" atom      Xx         1.000     1.000     1.000\n")
                redirections = " ".join(f"{fd}>&-" if fd != "0" else "<&-" for fd in closed.split())
                status = subprocess.run(["bash", "-c", f'"$0" -o {output} {redirections}', binary],
                                        cwd=folder).returncode
                page = read(os.path.join(folder, output))
                check(f"{program}, closed descriptors {closed}", status == 0 and page.startswith(want[:20]) and
                      page.endswith(want[-20:]) and b"no spec record" not in page)

            # A reader that stops early: one line and status 2, no SIGPIPE.
            folder = fresh(work, program + "-head")
            proc = subprocess.Popen([binary, "-o", "-"], cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            proc.stdout.read(20)
            proc.stdout.close()
            err = proc.stderr.read().decode()
            status = proc.wait(timeout=60)
            # A picture small enough for the pipe is written before the
            # reader goes: status 0, nothing said.
            check(f"{program}, -o - | head -c 20", (status, err) in (
                (2, f"{program}: cannot write standard output: Broken pipe\n"), (0, "")) and
                  (program == "quorvel-svg" or status == 2), f"status {status}, {err}")

            # Out of memory under a limit: one line, status 2, the old file kept.
            if not SANITIZED:
                folder = fresh(work, program + "-memory")
                write(os.path.join(folder, output), OLD)
                with open(os.path.join(folder, "huge.bs"), "w") as f:
                    f.write("".join(f"atom C {i} 0 0\n" for i in range(1500000)) + "spec C 0.5 1 0 0\ninc 1.0\n")
                proc = subprocess.run(["bash", "-c", 'ulimit -v 60000; exec "$0" huge.bs -o "$1"', binary, output],
                                      cwd=folder, capture_output=True)
                check(f"{program}, out of memory", proc.returncode == 2 and
                      proc.stderr == f"{program}: out of memory\n".encode() and
                      read(os.path.join(folder, output)) == OLD and not leftovers(folder, inputs + ["huge.bs", output]),
                      f"status {proc.returncode}, {proc.stderr.decode()[-300:]}")

            # SIGTERM while the output is written (its first write held back
            # by strace): the program ends by the signal, the old file stays
            # and the temporary is gone. SIGTERM once the new file is in
            # place (its rename held back): the run ends as it would have.
            if no_strace:
                skipped(f"{program}, signals during the write and after the install: {no_strace}")
            else:
                for moment, inject in (("during the write", "write:delay_enter=3000000:when=1"),
                                       ("after the install", "rename:delay_exit=3000000")):
                    folder = fresh(work, program + "-signal-" + moment.replace(" ", "-"))
                    write(os.path.join(folder, output), OLD)
                    proc, pid = traced(folder, binary, [], inject, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
                    if moment == "during the write":
                        reached = wait_for(lambda: any(n.startswith("." + output + ".") for n in os.listdir(folder)))
                        time.sleep(0.3)
                    else:
                        reached = wait_for(lambda: read(os.path.join(folder, output)) != OLD)
                    try:
                        os.kill(pid, signal.SIGTERM)
                    except ProcessLookupError:
                        reached = False
                    proc.wait(timeout=60)
                    # strace ends as its program did: by the signal, or with its status.
                    status = proc.returncode
                    after = read(os.path.join(folder, output))
                    if moment == "during the write":
                        ok = status in (-signal.SIGTERM, 128 + signal.SIGTERM) and after == OLD
                    else:
                        ok = status == 0 and after == want
                    check(f"{program}, SIGTERM {moment}", reached and ok and not leftovers(folder, inputs + [output]),
                          f"reached {reached}, status {status}, files {os.listdir(folder)}")

            full_disk(work, program, binary, output)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if fault_kit.failures else 0


if __name__ == "__main__":
    sys.exit(main())
