#!/usr/bin/env python3
"""Runs a command and checks its exit status (tolvik-run's exit-status tests).

    expect_status.py STATUS [--interrupt] -- COMMAND [ARGS...]

With --interrupt, SIGINT is sent once the command has written its first line of
standard output, as a learner pressing Ctrl+C in a running program would; the
command must then still end with the expected status, its output closed by "end".
"""
import signal
import subprocess
import sys


def main(argv):
    split = argv.index("--")
    expected, interrupt = int(argv[1]), "--interrupt" in argv[2:split]
    command = argv[split + 1:]
    proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    first = b""
    if interrupt:
        first = proc.stdout.readline()
        proc.send_signal(signal.SIGINT)
    rest, err = proc.communicate()
    out = (first + rest).decode("utf-8", "replace")
    problems = []
    if proc.returncode != expected:
        problems.append(f"exit status {proc.returncode}, expected {expected}")
    if interrupt and not out.endswith("end\n"):
        problems.append("the output does not end with the line 'end'")
    if problems:
        print("command:", " ".join(command))
        print("\n".join(problems))
        print("--- stdout (last lines)\n" + "\n".join(out.splitlines()[-5:]))
        print("--- stderr\n" + err.decode("utf-8", "replace"))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
