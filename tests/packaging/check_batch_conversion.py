#!/usr/bin/env python3
"""Runs the README's batch-conversion recipe on runs that succeed and fail.

A fresh folder stands in for the clone (`examples` and `build` link to the
source tree's examples and to the folder of the binary under test). Runs
that must fail are added first: an empty INCOOR (status 1), an INCOOR that
is a folder and a flat cell (status 2), the last with a blank in its folder
name. Then the ```sh
blocks of the "Batch conversion" section run in order in one shell. The
summary must name exactly the failed runs, and the good runs must hold their
scene and report.

The Slurm recipe (```bash blocks) needs a cluster; here its job script runs
once per task number, and its summary reads a stand-in for sacct that
reports those tasks' states and exit statuses: it must print the same
summary.
Exit 77 (skipped) when GNU parallel is not installed.
Usage: check_batch_conversion.py <quorvel binary> <source dir>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

FLAT_CELL = """$cell vector
              1.00000000000000    0.00000000000000    0.00000000000000
              0.00000000000000    1.00000000000000    0.00000000000000
              1.00000000000000    1.00000000000000    0.00000000000000
$coordinates
si            0.00000000000000    0.00000000000000    0.00000000000000
$end
"""
FAILING = {"runs/empty/": "1", "runs/broken/": "2", "runs/flat cell/": "2"}


def blocks(readme: str, fence: str):
    section = readme.split("\n## Batch conversion\n", 1)[1].split("\n## ", 1)[0]
    return re.findall(rf"^```{fence}\n(.*?)^```$", section, re.M | re.S)


def bash(script: str, cwd: str, env: dict):
    return subprocess.run(["bash", "-c", script], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=300)


def main() -> int:
    binary, source = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if shutil.which("parallel") is None:
        print("skipped: GNU parallel is not installed, so the batch conversion is not checked")
        return 77
    readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
    commands, (job_script, submit, slurm_summary) = blocks(readme, "sh"), blocks(readme, "bash")
    failures = []

    with tempfile.TemporaryDirectory(prefix="quorvel-batch-") as work:
        os.symlink(os.path.join(source, "examples"), os.path.join(work, "examples"))
        os.symlink(os.path.dirname(binary), os.path.join(work, "build"))
        os.makedirs(os.path.join(work, "runs", "broken", "INCOOR"))
        os.makedirs(os.path.join(work, "runs", "flat cell"))
        os.makedirs(os.path.join(work, "runs", "empty"))
        open(os.path.join(work, "runs", "empty", "INCOOR"), "w").close()
        with open(os.path.join(work, "runs", "flat cell", "INCOOR"), "w") as f:
            f.write(FLAT_CELL)
        env = dict(os.environ, PATH=f"{os.path.dirname(binary)}:{os.environ['PATH']}")

        proc = bash("\n".join(commands[:-1]), work, env)
        if proc.returncode != len(FAILING):
            failures.append(f"parallel: status {proc.returncode}, expected {len(FAILING)} failed runs\n"
                            f"{proc.stdout}{proc.stderr}")
        runs = open(os.path.join(work, "runs.txt")).read().splitlines()
        good = [run for run in runs if run not in FAILING]
        expected = sorted(f"failed: {run} (exit status {status})" for run, status in FAILING.items())
        expected.append(f"{len(FAILING)} of {len(runs)} runs failed")
        summary = bash(commands[-1], work, env).stdout.splitlines()
        if sorted(summary[:-1]) + summary[-1:] != expected:
            failures.append(f"parallel summary:\n{summary}\nexpected:\n{expected}")
        if len(good) < 2:
            failures.append(f"the recipe made too few runs: {runs}")
        for run in good:
            for output in ("l0.bs", "report.txt"):
                path = os.path.join(work, run, output)
                if not os.path.isfile(path) or os.path.getsize(path) == 0:
                    failures.append(f"{run}{output} is missing or empty")

        # The Slurm recipe: each task by its number, then the summary.
        with open(os.path.join(work, "convert.sbatch"), "w") as f:
            f.write(job_script)
        statuses = []
        for task in range(1, len(runs) + 1):
            task_env = dict(env, SLURM_ARRAY_TASK_ID=str(task))
            statuses.append(bash("bash convert.sbatch", work, task_env).returncode)
        sacct = "\n".join(f"4242_{task}|{'FAILED' if status else 'COMPLETED'}|{status}:0"
                           for task, status in enumerate(statuses, start=1))
        fakes = (f"sbatch() {{ echo \"$*\" > submitted; echo 4242; }}\n"
                 f"sacct() {{ printf '%s\\n' {' '.join(repr(line) for line in sacct.split())}; }}\n")
        proc = bash(fakes + submit + "\n" + slurm_summary + "\ncat submitted >&2", work, env)
        if sorted(proc.stdout.splitlines()) != sorted(summary):
            failures.append(f"Slurm summary:\n{proc.stdout}\ndiffers from the parallel summary")
        if f"--array=1-{len(runs)}%" not in proc.stderr:
            failures.append(f"sbatch is not given one task per run: {proc.stderr}")

    for failure in failures:
        print(failure)
    if not failures:
        print(f"batch recipe converts {len(good)} runs and names the {len(FAILING)} that failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
