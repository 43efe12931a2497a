#!/usr/bin/env python3
"""Times the workloads of bench/programs/ in tolvik-run, yabasic and python3 in one
run and prints operations per second with each runner's start-up taken off.

    compare_speed.py TOLVIK_RUN [TRIES]

A workload is NAME.tlv (its "// ops: N" line gives the operations), NAME.yab and
NAME.py doing the same work. A runner without its file for a workload (yabasic
cannot draw without an X display) gets "-" there, and that workload is left out of
the geometric mean against it. Each timing is the best of TRIES runs (default 3),
so that a moment of other work on the machine does not count; a runner's start-up
is the best of ten runs of an empty program.
"""
import glob
import math
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def best_seconds(command, tries):
    best = math.inf
    for _ in range(tries):
        start = time.perf_counter()
        subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        best = min(best, time.perf_counter() - start)
    return best


def main():
    tolvik_run = sys.argv[1]
    tries = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    sys.stdout.reconfigure(line_buffering=True)  # each row as it is measured, also into a pipe
    runners = {
        "tolvik": (lambda p: [tolvik_run, p], ".tlv"),
        "yabasic": (lambda p: ["yabasic", p], ".yab"),
        "python3": (lambda p: ["python3", p], ".py"),
    }
    startup = {}
    with tempfile.TemporaryDirectory() as empty_dir:
        for name, (command, suffix) in runners.items():
            empty = os.path.join(empty_dir, "empty" + suffix)
            open(empty, "w").close()
            startup[name] = best_seconds(command(empty), 10)

    print("%-16s %10s %13s %13s %13s %8s %8s" % ("workload", "ops", "tolvik op/s", "yabasic op/s",
                                                  "python3 op/s", "vs yab", "vs py"))
    ratios = {"yabasic": [], "python3": []}
    left_out = {"yabasic": [], "python3": []}
    for program in sorted(glob.glob(os.path.join(HERE, "programs", "*.tlv"))):
        base = program[:-len(".tlv")]
        name = os.path.basename(base)
        ops = int(re.search(r"^// ops: *(\d+)", open(program, encoding="utf-8").read(), re.M).group(1))
        rate = {}
        for runner, (command, suffix) in runners.items():
            if os.path.exists(base + suffix):
                seconds = best_seconds(command(base + suffix), tries) - startup[runner]
                rate[runner] = ops / max(seconds, 1e-6)
        versus = {}
        for other in ratios:
            if other in rate:
                versus[other] = rate["tolvik"] / rate[other]
                ratios[other].append(versus[other])
            else:
                left_out[other].append(name)
        print("%-16s %10d %13s %13s %13s %8s %8s" % (
            name, ops, *(("%.0f" % rate[r]) if r in rate else "-" for r in runners),
            *(("%.2f" % versus[r]) if r in versus else "-" for r in ratios)))
    geo = {k: math.exp(sum(map(math.log, v)) / len(v)) for k, v in ratios.items()}
    print("%-16s %10s %13s %13s %13s %8.2f %8.2f" % ("geometric mean", "", "", "", "", geo["yabasic"], geo["python3"]))
    for runner, names in left_out.items():
        if names:
            print("left out of the mean against %s (it has no such workload): %s" % (runner, ", ".join(names)))
    print("start-up (empty program): " + ", ".join("%s %.1f ms" % (k, v * 1000) for k, v in startup.items()))


if __name__ == "__main__":
    main()
