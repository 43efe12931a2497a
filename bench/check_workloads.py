#!/usr/bin/env python3
"""Checks that every speed workload of bench/programs/ still does its work: each
NAME.tlv and NAME.py is run once, made small, and what the Tolvik program shows
must be what the Python one prints.

    check_workloads.py TOLVIK_RUN

Made small: the loop count, the N of the "// ops: N" line, becomes 420 wherever it
stands as a whole number in both files; a "// small: FROM TO" line in NAME.tlv
replaces FROM by TO instead (for a count that is not written as one number). The
Tolvik run must end after its last line ("end", exit status 0). Whole numbers and
texts must be equal; other numbers equal to single precision, in which Tolvik
computes. A workload whose loop silently did nothing fails here.
"""
import contextlib
import io
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SMALL_COUNT = "420"  # 2 * 420 + 1 = 29 * 29, so expr_args' last root stays whole
RELATIVE_TOLERANCE = 1e-4


def small_version(text, old, new):
    return re.sub(r"(?<![\d.])%s(?![\d.])" % re.escape(old), new, text)


def same_value(shown, printed):
    if shown == printed:
        return True
    try:
        a, b = float(shown), float(printed)
    except ValueError:
        return False
    if re.fullmatch(r"-?\d+", printed):
        return a == b
    return abs(a - b) <= RELATIVE_TOLERANCE * max(abs(a), abs(b))


def brief(lines):
    return "%s (%d lines)" % (lines[:3], len(lines)) if len(lines) > 3 else str(lines)


def python_output(source, name):
    """What a Python twin prints, run in this process: one start-up of python3 for
    all of them keeps the check cheap."""
    output = io.StringIO()
    with contextlib.redirect_stdout(output):
        exec(compile(source, name, "exec"), {"__name__": "__main__"})
    return output.getvalue()


def check(tolvik_run, program, work_dir):
    base = program[:-len(".tlv")]
    name = os.path.basename(base)
    tlv = open(program, encoding="utf-8").read()
    py = open(base + ".py", encoding="utf-8").read()
    small = re.search(r"^// small: *(\S+) +(\S+)", tlv, re.M)
    old, new = small.groups() if small else (re.search(r"^// ops: *(\d+)", tlv, re.M).group(1), SMALL_COUNT)
    if not re.search(r"(?<![\d.])%s(?![\d.])" % re.escape(old), py):
        return ["%s: %s does not stand in %s.py" % (name, old, name)]
    small_tlv = os.path.join(work_dir, name + ".tlv")
    open(small_tlv, "w", encoding="utf-8").write(small_version(tlv, old, new))

    run = subprocess.run([tolvik_run, "--transcript", "--timeout", "20", small_tlv], stdin=subprocess.DEVNULL,
                         capture_output=True, text=True)
    lines = run.stdout.splitlines()
    problems = []
    if run.returncode != 0 or not lines or lines[-1] != "end":
        problems.append("%s: the run did not end after its last line (exit %d): %s" % (
            name, run.returncode, " | ".join(lines[-3:]) + run.stderr))
    shown = [line[len("show: "):] for line in lines if line.startswith("show: ")]
    printed = python_output(small_version(py, old, new), name + ".py").splitlines()
    if len(shown) != len(printed) or not all(map(same_value, shown, printed)):
        problems.append("%s: tolvik shows %s, python3 prints %s" % (name, brief(shown), brief(printed)))
    return problems


def main():
    tolvik_run = sys.argv[1]
    problems = []
    programs = sorted(p for p in os.listdir(os.path.join(HERE, "programs")) if p.endswith(".tlv"))
    with tempfile.TemporaryDirectory() as work_dir:
        for program in programs:
            problems += check(tolvik_run, os.path.join(HERE, "programs", program), work_dir)
    for problem in problems:
        print(problem)
    print("%d workloads checked, %d with problems" % (len(programs), len(problems)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
