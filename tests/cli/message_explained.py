#!/usr/bin/env python3
"""The language's message for a variable not found is explained on standard error,
after the message, by the cause its line and the program show; a transcript run
says nothing more.

    message_explained.py TOLVIK_RUN CAUSES_PROGRAM
"""
import sys

from cli_run import run

# The causes of causes.tlv, in the order its messages come.
CAUSES = [
    "「i」是第 2 行迴圈的變數，迴圈做完時電腦就把它拿掉了",
    "「那麼」不是這個語言的字，電腦會把它當成一個變數。請改成「就」。",
    "第 7 行「顏色 = \"藍色\"」沒有把值放進「顏色」",
]


def main(tolvik_run, program):
    problems = []
    status, out, err = run(tolvik_run, program)
    told = err.splitlines()
    if status != 0 or out.count("找不到變數") != len(CAUSES) or len(told) != len(CAUSES):
        problems.append(f"plain run: status {status}, output:\n{out}standard error:\n{err}")
    else:
        for cause, line in zip(CAUSES, told):
            if cause not in line:
                problems.append(f"plain run: expected {cause!r}, got {line!r}")
    status, out, err = run(tolvik_run, "--transcript", program)
    if status != 0 or err:
        problems.append(f"transcript run: status {status}, standard error:\n{err}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
