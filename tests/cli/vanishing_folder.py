#!/usr/bin/env python3
"""A working folder removed while a program runs: the program waits for an answer
on the terminal, the folder goes, and the program then saves a picture and loads
one. Each must end the run with the file error of the language (exit status 1),
never a crash.

    vanishing_folder.py TOLVIK_RUN
"""
import os
import shutil
import subprocess
import sys
import tempfile

# name: (the line after the answer, the fault it must give for the file NAME)
CASES = {
    "save": ('k = 存成檔案(0, 0, 9, 9, "畫面.bmp")', "Cannot create file {folder}/畫面.bmp"),
    "load": ('顯示圖形 0, 0, "小貓.bmp"', "Cannot open file {folder}/小貓.bmp"),
}


def run(tolvik_run, line, fault):
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "work")
        os.mkdir(folder)
        with open(os.path.join(folder, "小貓.bmp"), "wb") as f:
            f.write(b"BM")
        program = os.path.join(root, "p.tlv")
        with open(program, "w", encoding="utf-8") as f:
            f.write('輸入 "好了嗎?" 甲\n畫方 0, 0, 5, 5, "黑色", "藍色"\n' + line + "\n")
        proc = subprocess.Popen([tolvik_run, "--workdir", folder, program], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        prompt = b""
        while not prompt.endswith(b" > "):  # the question is up: the run has started
            byte = proc.stderr.read(1)
            if not byte:
                break
            prompt += byte
        shutil.rmtree(folder)
        out, err = proc.communicate(b"yes\n", timeout=60)
        err = err.decode("utf-8", "replace")
        expected = fault.format(folder=folder)
        problems = []
        if proc.returncode != 1:
            problems.append(f"exit status {proc.returncode}, expected 1")
        if expected not in err:
            problems.append(f"standard error {err!r} does not say {expected!r}")
        return problems


def main(argv):
    failed = False
    for name, (line, fault) in CASES.items():
        for problem in run(argv[1], line, fault):
            print(f"{name}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
