#!/usr/bin/env python3
"""tolvik-run's limits, seed and answers files, as a teacher's scripts use them.

    limits_seed_answers.py TOLVIK_RUN FOREVER_PROGRAM

- A run ended by --timeout or --max-steps says so: "stopped: time limit" or
  "stopped: step limit" just before "end" in the transcript, in words on standard error
  without it; the exit statuses are 4 and 3.
- --seed makes 取亂數 repeatable: the same seed gives the same numbers.
- An answers file is read in UTF-8, UTF-16 or Big5.
"""
import os
import subprocess
import sys
import tempfile

RANDOM_PROGRAM = "從 i = 1 到 12\n  顯示 取亂數(1000)\n下一個\n"
QUESTION_PROGRAM = '輸入 "最高的山?" 山\n如果 山 = "玉山" 就\n  顯示 "對了，" + 山\n結束如果\n'


def run(runner, *args):
    return subprocess.run([runner, *args], capture_output=True, timeout=60)


def expect(condition, what):
    if not condition:
        sys.exit("FAILED: " + what)


def main():
    runner, forever = sys.argv[1], sys.argv[2]
    # Limits, in the transcript and on standard error.
    # Standard error tells it in the teacher's Chinese (the test runs under LANG=C).
    for options, status, limit, told in ((["--timeout", "0.3"], 4, "time limit", "停下來了：超過時間"),
                                         (["--max-steps", "50"], 3, "step limit", "停下來了：超過步數")):
        r = run(runner, *options, "--transcript", forever)
        expect(r.returncode == status, f"{options}: status {r.returncode}, not {status}")
        expect(r.stdout.decode().endswith(f"stopped: {limit}\nend\n"), f"{options}: transcript ends {r.stdout[-60:]!r}")
        r = run(runner, *options, forever)
        expect(r.returncode == status and f"{forever}:" in r.stderr.decode() and told in r.stderr.decode(),
               f"{options} without the transcript: {r.returncode}, {r.stderr.decode()!r}")
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, "random.tlv")
        with open(program, "w", encoding="utf-8") as f:
            f.write(RANDOM_PROGRAM)
        runs = [run(runner, "--transcript", "--seed", seed, program).stdout for seed in ("7", "7", "8")]
        expect(runs[0] == runs[1], "the same seed gives the same numbers")
        expect(runs[0] != runs[2], "another seed gives other numbers")
        expect(len(set(runs[0].decode().splitlines())) > 6, f"the numbers vary within a run: {runs[0]!r}")

        question = os.path.join(folder, "question.tlv")
        with open(question, "w", encoding="utf-8") as f:
            f.write(QUESTION_PROGRAM)
        for name, data in (("utf-8", "玉山\n".encode("utf-8")), ("big5", "玉山\r\n".encode("cp950")),
                           ("utf-16", "玉山\n".encode("utf-16"))):
            answers = os.path.join(folder, name + ".answers")
            with open(answers, "wb") as f:
                f.write(data)
            r = run(runner, "--transcript", "--answers", answers, question)
            expect("show: 對了，玉山\n" in r.stdout.decode(), f"answers in {name}: {r.stdout.decode()!r}")
    print("limits, seed and answers files: as documented")


if __name__ == "__main__":
    main()
