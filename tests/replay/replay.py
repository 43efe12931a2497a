#!/usr/bin/env python3
"""Runs the replay corpus through tolvik-run and holds it to every byte.

    replay.py check  TOLVIK_RUN [DIR...]   compare with the stored expectations
    replay.py record TOLVIK_RUN [DIR...]   write the expectations (NAME.expected)

DIR defaults to the corpus folders next to this script. Every NAME.tlv in a
folder is one program. The folder examples/ holds only expectations: its programs
are the shipped examples (examples/NAME.rtf of the source tree, run in a copy of
that folder, answered from tests/examples/NAME.answers without its "#" lines, the
picture kept). The folder programs/ likewise holds the expectations of the program
tests (tests/programs/NAME.tlv), answered and run with the options that their
"// answer:" and "// args:" lines give. A program runs as

    tolvik-run --transcript --max-steps 5000 [--answers NAME.answers]
               [options from NAME.args] --workdir TEMP NAME.tlv

with its own empty working folder. NAME.args may ask for `--surface out.png`:
the picture is then kept as a digest of its size and pixel rows (the PNG's
compressed bytes may differ while the picture does not).

NAME.expected holds, byte for byte, the exit status, the standard output and the
standard error of the run (and the picture's digest):

    exit 1
    stdout 52
    <52 bytes>
    stderr 31
    <31 bytes>

`check` runs the programs in parallel and, for each one that differs, prints its
name and the first differing line; the exit status is 1 when any differed.
"""
import concurrent.futures
import glob
import hashlib
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FOLDERS = ["generated", "stress", "examples", "programs"]
# Examples whose run depends on random numbers or the clock.
UNREPEATABLE_EXAMPLES = {"03_猜數字", "05_問答遊戲", "08_小火箭", "10_時鐘", "17_數學小幫手", "18_小工具箱",
                        "03_Guess_the_Number", "05_Quiz", "08_Little_Rocket", "10_Clock", "17_Math_Helper", "18_Toolbox"}
DEFAULT_OPTIONS = ["--transcript", "--max-steps", "5000"]
TIME_LIMIT_SECONDS = 60  # a guard against a program that never ends


def png_digest(path):
    """A digest of a PNG's header and decompressed rows."""
    data = open(path, "rb").read()
    pos, header, rows = 8, b"", b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            rows += body
        pos += 12 + length
    return hashlib.sha256(header + zlib.decompress(rows)).hexdigest()


def program_text(path):
    """The text of a program test (tests/programs), read as its own runner reads it."""
    sys.dont_write_bytecode = True  # leave no cache in the source tree
    sys.path.insert(0, os.path.join(ROOT, "tests", "programs"))
    import run_program
    return run_program.read_program(path)


def prepare(case, folder):
    """Lays out one run of the case's program inside the empty folder: its working
    folder, its answers. Gives the runner's options, the program and the working
    folder; a picture asked for goes to FOLDER/out.png."""
    program, expected = case
    base = expected[:-len(".expected")]
    options = list(DEFAULT_OPTIONS)
    workdir = os.path.join(folder, "work")
    if program.endswith(".rtf") and os.path.dirname(program) == os.path.join(ROOT, "examples"):
        shutil.copytree(os.path.dirname(program), workdir)
        program = os.path.join(workdir, os.path.basename(program))
        answers = os.path.join(ROOT, "tests", "examples", os.path.basename(base) + ".answers")
        lines = open(answers, encoding="utf-8").read().splitlines() if os.path.exists(answers) else []
        with open(os.path.join(folder, "answers"), "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in lines if not line.startswith("#")))
        options += ["--answers", os.path.join(folder, "answers"), "--surface", "out.png"]
    else:
        os.mkdir(workdir)
        if os.path.exists(base + ".answers"):
            options += ["--answers", base + ".answers"]
        if os.path.dirname(program) != os.path.dirname(base):  # a program test
            text = program_text(program)
            answers = re.findall(r"^[ \t\u3000]*//[ \t]*answer:[ ]?(.*?)\r?$", text, re.M)
            with open(os.path.join(folder, "answers"), "w", encoding="utf-8") as f:
                f.write("".join(a + "\n" for a in answers))
            options += ["--answers", os.path.join(folder, "answers")]
            for args in re.findall(r"^[ \t\u3000]*//[ \t]*args:[ ]?(.*?)\r?$", text, re.M):
                options += shlex.split(args)
    if os.path.exists(base + ".args"):
        options += shlex.split(open(base + ".args", encoding="utf-8").read())
    options = [os.path.join(folder, o) if o == "out.png" else o for o in options]
    return options, program, workdir


def run(tolvik_run, case):
    """The bytes of NAME.expected for one run of the case's program."""
    with tempfile.TemporaryDirectory() as folder:
        options, program, workdir = prepare(case, folder)
        done = subprocess.run([tolvik_run] + options + ["--workdir", workdir, program], cwd=folder,
                              capture_output=True, timeout=TIME_LIMIT_SECONDS, stdin=subprocess.DEVNULL)
        # The working folder is made afresh for each run: paths inside it are
        # recorded relative to it; the program's own path, which starts every line
        # of the error stream, as PROGRAM.
        stdout, stderr = (out.replace(workdir.encode(), b"WORKDIR").replace(program.encode(), b"PROGRAM")
                          for out in (done.stdout, done.stderr))
        picture = os.path.join(folder, "out.png")
        digest = b"picture %s\n" % png_digest(picture).encode() if os.path.exists(picture) else b""
    return (b"exit %d\nstdout %d\n" % (done.returncode, len(stdout)) + stdout + b"stderr %d\n" % len(stderr) +
            stderr + digest)


def first_difference(expected, actual):
    """The number and both versions of the first line that differs."""
    e, a = expected.split(b"\n"), actual.split(b"\n")
    for i in range(max(len(e), len(a))):
        el = e[i] if i < len(e) else b"<missing>"
        al = a[i] if i < len(a) else b"<missing>"
        if el != al:
            text = lambda b: b.decode("utf-8", "backslashreplace")
            return "line %d of NAME.expected:\n    expected: %s\n    actual:   %s" % (i + 1, text(el), text(al))
    return "no line differs"


def cases(folders):
    """(program, expectation file) of every program in the folders."""
    found = []
    for folder in folders:
        if os.path.basename(folder) == "examples":
            programs = sorted(p for p in glob.glob(os.path.join(ROOT, "examples", "*.rtf"))
                              if os.path.splitext(os.path.basename(p))[0] not in UNREPEATABLE_EXAMPLES)
        elif os.path.basename(folder) == "programs":
            programs = sorted(glob.glob(os.path.join(ROOT, "tests", "programs", "*.tlv")))
        else:
            programs = sorted(glob.glob(os.path.join(folder, "*.tlv")))
        for program in programs:
            name = os.path.splitext(os.path.basename(program))[0]
            found.append((program, os.path.join(folder, name + ".expected")))
    return found


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("check", "record"):
        sys.exit(__doc__)
    mode, tolvik_run = sys.argv[1], os.path.abspath(sys.argv[2])
    folders = [os.path.abspath(f) for f in sys.argv[3:]] or [os.path.join(HERE, f) for f in FOLDERS]
    todo = cases(folders)
    workers = max(2, os.cpu_count() or 2)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        results = list(pool.map(lambda c: (c, run(tolvik_run, c)), todo))
    failed = 0
    for (program, expected_path), actual in results:
        if mode == "record":
            with open(expected_path, "wb") as f:
                f.write(actual)
            continue
        expected = open(expected_path, "rb").read() if os.path.exists(expected_path) else b""
        if actual != expected:
            failed += 1
            name = os.path.relpath(program, HERE) if program.startswith(HERE) else program
            print("FAIL %s: %s" % (name, first_difference(expected, actual)))
    print("%s %d programs, %d differ" % ("recorded" if mode == "record" else "replayed", len(todo), failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
