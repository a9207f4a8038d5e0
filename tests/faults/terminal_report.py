#!/usr/bin/env python3
"""The report and the diagnostics on a terminal: control characters that the
input brings into them show as "?", so an input file cannot drive the user's
terminal. The same runs into a pipe are the end-to-end cases themselves,
whose out/ files hold the bytes unchanged.

Usage: terminal_report.py QUORVEL_BINARY CASES_DIR [QUORVEL_SVG_BINARY QUORVEL_HTML_BINARY]

Each case below runs in a fresh folder with standard output and standard
error each on a pseudo-terminal of its own (raw mode, so the terminal adds no
carriage returns); what they show is compared byte for byte with the case's
terminal/stdout and terminal/stderr (absent: empty), and the exit status
with out/status (absent: 0). With QUORVEL_UPDATE=1 the terminal/ files are
written instead (check them by hand). Exit status 77 where no
pseudo-terminal can be had.

The two drawing programs, where given, run the cases of DRAWER_CASES: a file
name and a species name that carry controls, on terminals (masked) and into
pipes (byte for byte).
"""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import tty

import fault_kit
from fault_kit import check

CASES = ("control_characters_echoed", "control_characters_in_error")

# Arguments, the scene written as l0.bs, and standard error into a pipe; on a
# terminal the same with each control shown as "?" (and the same status).
# ESC ] 0 ; ... BEL would set the terminal's title; C1 CSI (U+009B) starts a
# colour change.
DRAWER_CASES = (
    ([b"\x1b]0;owned\x07.bs"], None, b"PROGRAM: cannot read \x1b]0;owned\x07.bs: No such file or directory\n",
     b"PROGRAM: cannot read ?]0;owned?.bs: No such file or directory\n", 2),
    ([], b"atom Q\xc2\x9b31m 0 0 0\natom H 1 0 0\nspec H 0.3 1 1 1\ninc 1.0\n",
     b"PROGRAM: species 'Q\xc2\x9b31m' has no spec record; its 1 atom is not drawn\n",
     b"PROGRAM: species 'Q?31m' has no spec record; its 1 atom is not drawn\n", 0),
)


def run_on_terminals(binary: str, work: str, args=()):
    masters, slaves = [], []
    for _ in range(2):
        master, slave = os.openpty()
        tty.setraw(slave)
        masters.append(master)
        slaves.append(slave)
    proc = subprocess.Popen([binary, *args], cwd=work, stdin=subprocess.DEVNULL, stdout=slaves[0],
                            stderr=slaves[1])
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
        check(name, not bad, "".join("\n  " + line for line in bad))
    for binary in sys.argv[3:5]:
        program = os.path.basename(binary).encode()
        for args, scene, piped, shown, want_status in DRAWER_CASES:
            with tempfile.TemporaryDirectory(prefix="quorvel-tty-") as work:
                if scene is not None:
                    open(os.path.join(work, "l0.bs"), "wb").write(scene)
                _, on_terminal, status = run_on_terminals(os.path.abspath(binary), work, args)
                into_pipe = subprocess.run([os.path.abspath(binary), *args], cwd=work, capture_output=True)
            name = f"{program.decode()} {args or 'scene'}"
            got = (on_terminal, status, into_pipe.stderr, into_pipe.returncode)
            want = (shown.replace(b"PROGRAM", program), want_status, piped.replace(b"PROGRAM", program), want_status)
            check(name, got == want, f"got {got!r}, want {want!r}")
    return 1 if fault_kit.failures else 0


if __name__ == "__main__":
    sys.exit(main())
