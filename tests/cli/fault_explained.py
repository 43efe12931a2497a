#!/usr/bin/env python3
"""A fault's explanation: on standard error after "error on line N: MESSAGE" in a
plain run; the transcript and its run's standard error are as they always were.

    fault_explained.py TOLVIK_RUN FAULT_PROGRAM
"""
import subprocess
import sys


def run(*args):
    proc = subprocess.run(list(args), capture_output=True, stdin=subprocess.DEVNULL)
    return proc.returncode, proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8")


def main(tolvik_run, program):
    problems = []
    status, out, err = run(tolvik_run, program)
    lines = err.splitlines()
    if status != 1 or len(lines) != 2 or not lines[0].startswith("error on line 2: "):
        problems.append(f"plain run: status {status}, standard error:\n{err}")
    elif "這裡需要一個整數" not in lines[1]:
        problems.append(f"plain run: no explanation after the error line:\n{err}")
    status, out, err = run(tolvik_run, "--transcript", program)
    if status != 1 or not out.endswith("\nend\n") or "fault: " not in out or len(err.splitlines()) != 1:
        problems.append(f"transcript run: status {status}, output:\n{out}{err}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
