#!/usr/bin/env python3
"""tolvik-run --check end to end: the warnings in the GNU form, and the exit statuses.

    check_programs.py TOLVIK_RUN TRAPS_PROGRAM EXAMPLES_DIR
"""
import pathlib
import subprocess
import tempfile
import sys


def check(run, *programs):
    proc = subprocess.run([run, "--check", *programs], capture_output=True)
    return proc.returncode, proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8")


def main(run, traps, examples):
    problems = []
    status, out, _ = check(run, traps)
    lines = out.splitlines()
    marked = sorted({int(line.split(":")[1]) for line in lines if line.startswith(traps + ":")})
    if status != 1 or len(lines) != len(out.splitlines()) or marked != [2, 3, 4]:
        problems.append(f"traps: status {status}, lines marked {marked}, output:\n{out}")
    if not any("背景" in line and line.startswith(f"{traps}:2: ") for line in lines):
        problems.append(f"traps: no explanation of line 2 naming the statement it runs:\n{out}")

    # The same in an RTF file, as the editor saves programs: Big5 in \'xx escapes.
    with tempfile.TemporaryDirectory() as folder:
        trap = pathlib.Path(folder) / "trap.rtf"
        body = "".join(f"\\'{b:02x}" if b > 127 else chr(b) for b in '嗶一聲\\par 顯示"你好"'.encode("big5"))
        trap.write_bytes(("{\\rtf1\\ansi\\ansicpg950{\\fonttbl{\\f0\\fcharset136 PMingLiU;}}\\f0 " + body
                          + "\\par}").encode("ascii"))
        status, out, _ = check(run, str(trap))
        if status != 1 or not out.startswith(f"{trap}:2: ") or len(out.splitlines()) != 1:
            problems.append(f"an RTF program: status {status}, output:\n{out}")

    rtf = sorted(str(p) for p in pathlib.Path(examples).glob("*.rtf"))
    status, out, err = check(run, *rtf)
    if status != 0 or out or err:
        problems.append(f"examples: status {status}, output:\n{out}{err}")

    status, out, err = check(run, rtf[0], str(pathlib.Path(traps).with_name("no_such_program.tlv")), traps)
    if status != 2 or "no_such_program" not in err or f"{traps}:2: " not in out:
        problems.append(f"a missing file: status {status}, output:\n{out}{err}")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
