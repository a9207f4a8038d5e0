"""What the fault tests (and the l0.xyz reader test) share: their check
lines and count of failures, the line that says a case was skipped and why,
whole-file reads and writes, the files left beside the expected ones, and
runs of a program under strace with one
system call held back, so that a signal can be sent at a moment the test
chooses (in the middle of a write, right after a rename)."""
import os
import shutil
import subprocess
import time

failures = 0


def check(name, ok, detail=""):
    """Prints "ok   NAME" or "FAIL NAME: DETAIL" and counts the failures."""
    global failures
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail))
    failures += 0 if ok else 1


def skipped(reason):
    """Says on standard output that a case did not run and why, on a line that
    tests/run_all.sh repeats (and in CI counts as a failure)."""
    print("skipped: " + reason)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def leftovers(folder, expected):
    """The names in `folder` beyond `expected`, sorted."""
    return sorted(set(os.listdir(folder)) - set(expected))


def strace_missing():
    """Why strace cannot be used here, or None."""
    if shutil.which("strace") is None:
        return "strace is not installed"
    probe = subprocess.run(["strace", "-qq", "-o", "/dev/null", "true"], capture_output=True)
    return None if probe.returncode == 0 else "strace cannot trace here: " + probe.stderr.decode().strip()


def traced(folder, binary, args, inject, **popen):
    """Starts `binary` under strace with the calls `inject` names held back
    as it says ("rename:delay_exit=3000000"); returns strace's process, which
    ends as the program does, and the pid of the program."""
    # The leak check of a sanitizer build cannot run under a tracer.
    options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    proc = subprocess.Popen(["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + inject.split(":")[0],
                             "-e", "inject=" + inject, binary, *args], cwd=folder,
                            env=dict(os.environ, ASAN_OPTIONS=options), **popen)
    # strace may start short-lived children of its own first: the program is
    # the child that runs it.
    deadline = time.time() + 30
    while time.time() < deadline:
        try:
            with open(f"/proc/{proc.pid}/task/{proc.pid}/children") as f:
                for child in f.read().split():
                    if os.path.realpath(f"/proc/{child}/exe") == os.path.realpath(binary):
                        return proc, int(child)
        except OSError:
            pass
        time.sleep(0.002)
    proc.kill()
    raise RuntimeError("strace started no program")


def wait_for(condition, seconds=30):
    deadline = time.time() + seconds
    while not condition():
        if time.time() > deadline:
            return False
        time.sleep(0.005)
    return True
