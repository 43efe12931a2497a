#!/usr/bin/env python3
"""The runner's own words follow the locale, the program's never do: --check and
the explanations of a plain run are English under an English LANG and the Chinese
of old under LANG=C, while a transcript is the same bytes under both.

    interface_language.py TOLVIK_RUN CLI_TESTS_DIR LEARNERS_DIR

LEARNERS_DIR holds the learners' programs of the line reading's tests: their many
warnings, checked in English, quote the learners' lines and say nothing else in
Chinese.
"""
import os
import pathlib
import re
import subprocess
import sys

CHINESE = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]")


def run(locale, *args):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale
    proc = subprocess.run(list(args), capture_output=True, stdin=subprocess.DEVNULL, env=env)
    return proc.returncode, proc.stdout, proc.stderr


def runner_words(line, program):
    """A line of the runner without the program's name and what it quotes of the learner's."""
    return re.sub(r"“[^”]*”", "", line.removeprefix(program).split(": ", 1)[-1])


def chinese_left(text, programs):
    found = []
    for line in text.splitlines():
        program = next((p for p in programs if line.startswith(p + ":")), "")
        if CHINESE.search(runner_words(line, program)):
            found.append(line)
    return found


def check_warnings(tolvik_run, programs, problems, fixtures=False):
    english = run("en_US.UTF-8", tolvik_run, "--check", *programs)
    chinese = run("C", tolvik_run, "--check", *programs)
    places = [[line.split(": ")[0] for line in out.decode().splitlines()] for _, out, _ in (english, chinese)]
    if english[0] != chinese[0] or places[0] != places[1] or not places[0]:
        problems.append(f"--check: status {english[0]}/{chinese[0]}, places {places}")
    out = english[1].decode()
    if chinese_left(out, programs) or (fixtures and "BackGround" not in out):
        problems.append("--check in English:\n" + "\n".join(chinese_left(out, programs) or [out]))
    # The fixtures' then-word: Chinese of old under LANG=C; the learner's 就 in English.
    if fixtures and ("請改成「就」" not in chinese[1].decode() or "Change it to “就”" not in out):
        problems.append("--check under LANG=C is not the Chinese of old:\n" + chinese[1].decode())


def check_runs(tolvik_run, programs, problems):
    for program in programs:
        english = run("en_US.UTF-8", tolvik_run, "--transcript", program)
        chinese = run("C", tolvik_run, "--transcript", program)
        if english != chinese:
            problems.append(f"{program}: the transcript differs between the locales")
        # A plain run: the program's own words stay, the explanations change.
        english = run("en_US.UTF-8", tolvik_run, program)
        chinese = run("C", tolvik_run, program)
        told, told_zh = english[2].decode().splitlines(), chinese[2].decode().splitlines()
        if english[:2] != chinese[:2] or len(told) != len(told_zh) or not told:
            problems.append(f"{program}: the plain run differs beyond its explanations")
        left = [line for line in chinese_left("\n".join(told), [program]) if line not in told_zh]
        if left or told == told_zh:
            problems.append(f"{program}: explanations not in English:\n" + "\n".join(told))


def main(tolvik_run, folder, learners):
    problems = []
    traps, more, causes, fault = (os.path.join(folder, name)
                                  for name in ("traps.tlv", "more_traps.tlv", "causes.tlv", "fault.tlv"))
    check_warnings(tolvik_run, [traps, more, causes], problems, fixtures=True)
    check_warnings(tolvik_run, sorted(str(p) for p in pathlib.Path(learners).glob("*.tlv")), problems)
    check_runs(tolvik_run, [causes, fault], problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
