#!/usr/bin/env python3
"""A fault's explanation: on standard error after "PROGRAM:N: MESSAGE" in a plain
run, on a line that also starts with the program and the line; with the transcript,
standard error holds the fault's line alone.

    fault_explained.py TOLVIK_RUN FAULT_PROGRAM
"""
import sys

from cli_run import run


def main(tolvik_run, program):
    problems = []
    status, out, err = run(tolvik_run, program)
    lines = err.splitlines()
    where = program + ":2: "
    if status != 1 or len(lines) != 2 or not all(line.startswith(where) for line in lines):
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
