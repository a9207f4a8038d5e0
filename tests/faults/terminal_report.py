#!/usr/bin/env python3
"""The report and the diagnostics on a terminal: control characters that the
input brings into them show as "?", so an input file cannot drive the user's
terminal. The same runs into a pipe are the end-to-end cases themselves,
whose out/ files hold the bytes unchanged.

Usage: terminal_report.py QUORVEL_BINARY CASES_DIR

Each case below runs in a fresh folder with standard output and standard
error each on a pseudo-terminal of its own (raw mode, so the terminal adds no
carriage returns); what they show is compared byte for byte with the case's
terminal/stdout and terminal/stderr (absent: empty), and the exit status
with out/status (absent: 0). With QUORVEL_UPDATE=1 the terminal/ files are
written instead (check them by hand). Exit status 77 where no
pseudo-terminal can be had.
"""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import tty

CASES = ("control_characters_echoed", "control_characters_in_error")


def run_on_terminals(binary: str, work: str):
    masters, slaves = [], []
    for _ in range(2):
        master, slave = os.openpty()
        tty.setraw(slave)
        masters.append(master)
        slaves.append(slave)
    proc = subprocess.Popen([binary], cwd=work, stdin=subprocess.DEVNULL, stdout=slaves[0], stderr=slaves[1])
    for slave in slaves:
        os.close(slave)
    shown = {master: b"" for master in masters}
    open_masters = list(masters)
    while open_masters:
        ready, _, _ = select.select(open_masters, [], [], 60)
        if not ready:
            proc.kill()
            raise RuntimeError("no output for 60 s")
        for master in ready:
            try:
                data = os.read(master, 65536)
            except OSError:  # EIO: the program closed its side
                data = b""
            if data:
                shown[master] += data
            else:
                open_masters.remove(master)
                os.close(master)
    status = proc.wait(timeout=60)
    return shown[masters[0]], shown[masters[1]], status


def read_or(path: str, default: bytes) -> bytes:
    return open(path, "rb").read() if os.path.exists(path) else default


def main() -> int:
    binary = os.path.abspath(sys.argv[1])
    cases = sys.argv[2]
    update = os.environ.get("QUORVEL_UPDATE") == "1"
    try:
        os.close(os.openpty()[0])
    except OSError as error:
        print(f"skipped: no pseudo-terminal ({error})")
        return 77
    failures = 0
    for name in CASES:
        case = os.path.join(cases, name)
        with tempfile.TemporaryDirectory(prefix="quorvel-tty-") as work:
            for entry in os.listdir(os.path.join(case, "in")):
                shutil.copy(os.path.join(case, "in", entry), work)
            stdout, stderr, status = run_on_terminals(binary, work)
        terminal = os.path.join(case, "terminal")
        if update:
            os.makedirs(terminal, exist_ok=True)
            for stream, data in (("stdout", stdout), ("stderr", stderr)):
                path = os.path.join(terminal, stream)
                if data:
                    open(path, "wb").write(data)
                elif os.path.exists(path):
                    os.remove(path)
            print(f"updated {terminal}")
            continue
        want_status = int(read_or(os.path.join(case, "out", "status"), b"0\n"))
        checks = (
            ("stdout", stdout, read_or(os.path.join(terminal, "stdout"), b"")),
            ("stderr", stderr, read_or(os.path.join(terminal, "stderr"), b"")),
            ("status", status, want_status),
        )
        bad = [f"{what}: got {got!r}, want {want!r}" for what, got, want in checks if got != want]
        # Whatever the expected files say, nothing but text, tab and line
        # feed may reach the terminal.
        for what, data in (("stdout", stdout), ("stderr", stderr)):
            if any((b < 0x20 and b not in (0x09, 0x0A)) or b == 0x7F for b in data):
                bad.append(f"{what}: a control character reached the terminal")
        if bad:
            failures += 1
            print(f"FAIL {name}")
            for line in bad:
                print("  " + line)
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
