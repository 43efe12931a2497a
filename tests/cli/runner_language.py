#!/usr/bin/env python3
"""tolvik-run's own messages in the teacher's language: each mistake of the
options, each file it cannot use, the prompts it adds at the terminal and --help,
in Traditional Chinese under LANG=C and in English, with no Chinese left, under
LANG=en_US.UTF-8; the exit status the same under both.

    runner_language.py TOLVIK_RUN

Every file the cases name lies in an ASCII folder, so that any Chinese in what
the runner says is its own.
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

CHINESE = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]")

# (what, arguments, exit status, the stream that tells it, standard input). In
# the arguments, {d} is the case folder: it holds hello.tlv (a program that shows
# a line), keys.tlv (one that asks for a key and a point), forever.tlv (one that
# never ends), lesson/ (a class of one) and empty/.
CASES = [
    ("unknown option", ["--frobnicate", "{d}/hello.tlv"], 2, "err", ""),
    ("bad size", ["--size", "1024", "{d}/hello.tlv"], 2, "err", ""),
    ("bad step count", ["--max-steps", "many", "{d}/hello.tlv"], 2, "err", ""),
    ("bad time", ["--timeout", "0", "{d}/hello.tlv"], 2, "err", ""),
    ("bad seed", ["--seed", "-1", "{d}/hello.tlv"], 2, "err", ""),
    ("flag with a value", ["--transcript=yes", "{d}/hello.tlv"], 2, "err", ""),
    ("value missing", ["{d}/hello.tlv", "--answers"], 2, "err", ""),
    ("no program", ["--transcript"], 2, "err", ""),
    ("empty program name", [""], 2, "err", ""),
    ("two programs", ["{d}/hello.tlv", "{d}/keys.tlv"], 2, "err", ""),
    ("--model without --class", ["--model", "{d}/hello.tlv", "{d}/hello.tlv"], 2, "err", ""),
    ("--report without --class", ["--report", "{d}/r.html", "{d}/hello.tlv"], 2, "err", ""),
    ("--class with a program", ["--class", "{d}/lesson", "{d}/hello.tlv"], 2, "err", ""),
    ("--class with --check", ["--class", "{d}/lesson", "--check"], 2, "err", ""),
    ("missing program", ["{d}/no_such.tlv"], 2, "err", ""),
    ("program is a folder", ["{d}/empty"], 2, "err", ""),
    ("program is no text", ["{runner}"], 2, "err", ""),
    ("--check of a missing program", ["--check", "{d}/no_such.tlv"], 2, "err", ""),
    ("missing answers", ["--answers", "{d}/no_such.answers", "{d}/hello.tlv"], 2, "err", ""),
    ("missing working folder", ["--workdir", "{d}/no_such", "{d}/hello.tlv"], 2, "err", ""),
    ("surface not written", ["--surface", "{d}/no_such/s.png", "{d}/hello.tlv"], 2, "err", ""),
    ("class folder missing", ["--class", "{d}/no_such"], 2, "err", ""),
    ("class folder empty", ["--class", "{d}/empty"], 2, "err", ""),
    ("class model missing", ["--class", "{d}/lesson", "--model", "{d}/no_such.tlv"], 2, "err", ""),
    ("class report folder missing", ["--class", "{d}/lesson", "--report", "{d}/no_such/r.html"], 2, "err", ""),
    ("class report not written", ["--class", "{d}/lesson", "--report", "{d}/empty"], 2, "err", ""),
    ("stopped by the step limit", ["--max-steps", "10", "{d}/forever.tlv"], 3, "err", ""),
    ("key and point prompts", ["{d}/keys.tlv"], 0, "err", "A\n1,2\n"),
    ("help", ["--help"], 0, "out", ""),
]

PROGRAMS = {"hello.tlv": '顯示 "hi"\n', "keys.tlv": '鍵 = 按鍵(0)\n滑鼠("XX","YY")\n',
            "forever.tlv": "當 1 = 1\n顯示 1\n結束當\n"}


def run(runner, locale, args, stdin):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale
    proc = subprocess.run([runner, *args], input=stdin.encode(), capture_output=True, env=env, timeout=60)
    return proc.returncode, {"out": proc.stdout.decode(), "err": proc.stderr.decode()}


def main(runner):
    problems = []
    with tempfile.TemporaryDirectory(prefix="runner-language-") as folder:
        d = pathlib.Path(folder)
        for name, text in PROGRAMS.items():
            (d / name).write_text(text, encoding="utf-8")
        (d / "empty").mkdir()
        (d / "lesson").mkdir()
        (d / "lesson" / "pupil.tlv").write_text(PROGRAMS["hello.tlv"], encoding="utf-8")
        for what, args, status, stream, stdin in CASES:
            args = [a.format(d=d, runner=runner) for a in args]
            chinese = run(runner, "C", args, stdin)
            english = run(runner, "en_US.UTF-8", args, stdin)
            said_zh, said_en = chinese[1][stream], english[1][stream]
            if (chinese[0], english[0]) != (status, status):
                problems.append(f"{what}: status {chinese[0]} under LANG=C, {english[0]} in English, not {status}")
            if not CHINESE.search(said_zh):
                problems.append(f"{what}: not in Chinese under LANG=C:\n{said_zh}")
            # The reasons met most are said in Chinese too, not as the system words them.
            if re.search(r"No such file|Permission denied", said_zh):
                problems.append(f"{what}: the system's English reason under LANG=C:\n{said_zh}")
            if not said_en.strip() or CHINESE.search(said_en):
                problems.append(f"{what}: not in English under LANG=en_US.UTF-8:\n{said_en}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
