#!/usr/bin/env python3
"""Runs tolvik-run on programs too large or too deep for any learner, made here,
and checks that each gives its result or a clear fault, never a crash or a hang.

    oversized_inputs.py TOLVIK_RUN
"""
import os
import resource
import subprocess
import sys
import tempfile

# name: (program text, expected transcript, expected exit status)
CASES = {
    "line_of_a_megabyte": ('顯示 長度("' + "a" * 1_000_000 + '")\n', ["show: 1000000"], 0),
    "value_of_many_megabytes": ('甲 = "ab"\n從 i = 1 到 23\n甲 = 甲 + 甲\n下一個\n顯示 長度(甲)\n', ["show: 16777216"], 0),
    "text_doubled_without_end": ('甲 = "ab"\n當 1 = 1\n甲 = 甲 + 甲\n結束當\n', ["fault: Out of memory"], 1),
    "ten_thousand_terms": ("顯示 " + " + ".join(["1"] * 10_000) + "\n", ["show: 10000"], 0),
    "ten_thousand_nested_groups": ("顯示 " + "(" * 10_000 + "1" + ")" * 10_000 + "\n",
                                   ["fault: Expression nested too deeply"], 1),
    "ten_thousand_nested_conditions": ("如果 " + "(" * 10_000 + "1 = 1" + ")" * 10_000 + " 就\n結束如果\n",
                                       ["fault: Expression nested too deeply"], 1),
    "ten_thousand_nested_calls": ("顯示 " + "取整數(" * 10_000 + "1" + ")" * 10_000 + "\n",
                                  ["fault: Expression nested too deeply"], 1),
    "unclosed_group_and_quote": ('顯示 (1 + "abc\n顯示 "x\n', ["show: ab", "show: "], 0),
    "broken_big5": ("顯示 \"\x80\"\n".encode("utf-8") + b"\xa4\n\xff\xfe =\n", None, 0),
}


# name: (program text, expected transcript, expected exit status), run with the
# machine stack of the runner's main thread limited to 1 MB: the nesting that an
# 8 MB stack holds must end with the fault there, not overflow it.
SMALL_STACK_CASES = {
    "nested_calls_on_a_small_stack": ("顯示 " + "取整數(" * 1500 + "1" + ")" * 1500 + "\n",
                                      ["fault: Expression nested too deeply"], 1),
    "nested_calls_in_english_on_a_small_stack": ("Show " + "int(" * 1500 + "1" + ")" * 1500 + "\n",
                                                 ["fault: Expression nested too deeply"], 1),
    "learners_nesting_on_a_small_stack": ("顯示 " + "取整數(" * 30 + "1" + ")" * 30 + "\n", ["show: 1"], 0),
}


def small_stack():
    resource.setrlimit(resource.RLIMIT_STACK, (1024 * 1024, resource.getrlimit(resource.RLIMIT_STACK)[1]))


def run(tolvik_run, name, text, expected, status, preexec_fn=None):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, name + ".tlv")
        with open(path, "wb") as f:
            f.write(text if isinstance(text, bytes) else text.encode("utf-8"))
        proc = subprocess.run([tolvik_run, "--transcript", "--max-steps", "1000", path],
                              capture_output=True, timeout=60, preexec_fn=preexec_fn)
    lines = proc.stdout.decode("utf-8", "replace").splitlines()
    problems = []
    if proc.returncode != status:
        problems.append(f"exit status {proc.returncode}, expected {status}")
    if not lines or lines[-1] != "end":
        problems.append("the transcript does not close with 'end'")
    if expected is not None and lines[:-1] != expected:
        problems.append(f"transcript {lines[:-1]!r}, expected {expected!r}")
    return problems


def main(argv):
    failed = False
    cases = [(name, case, None) for name, case in CASES.items()]
    cases += [(name, case, small_stack) for name, case in SMALL_STACK_CASES.items()]
    for name, (text, expected, status), preexec_fn in cases:
        problems = run(argv[1], name, text, expected, status, preexec_fn)
        for p in problems:
            print(f"{name}: {p}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
