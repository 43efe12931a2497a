#!/usr/bin/env python3
"""Runs one end-to-end test program with tolvik-run and checks its transcript.

    run_program.py TOLVIK_RUN PROGRAM.tlv

The program carries its expectations as comment lines, which do nothing when it
runs:

    // expect: show: 你好      a transcript line, in order ("end" is added here)
    // answer: 小明            an answer line fed through --answers, in order
    // exit: 1                 the expected exit status (default 0)
    // args: --max-steps 100   more options for tolvik-run (split like a shell)

Programs are UTF-8; one written in Big5 is read as Big5 (the runner detects it).
A PROGRAM.rtf is an RTF document, as the editor saves programs; its paragraphs are
its lines, expectations included. On a mismatch the differences are printed and
the exit status is 1.
"""
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

DIRECTIVE = re.compile(r"^[ \t\u3000]*//[ \t]*(expect|answer|exit|args):[ ]?(.*?)\r?$")
TIME_LIMIT_SECONDS = 60  # only a guard against a program that never ends


# Destinations of an RTF document that hold no program text.
RTF_SKIPPED = {b"fonttbl", b"colortbl", b"stylesheet", b"info", b"pict", b"header", b"footer"}
RTF_TOKEN = re.compile(rb"\\([a-zA-Z]+)(-?[0-9]+)? ?|\\'([0-9a-fA-F]{2})|\\([^a-zA-Z'])|([{}])|([^\\{}\r\n]+)|[\r\n]")


def rtf_text(data):
    """The text of an RTF program, paragraphs as lines: enough of RTF for the test
    programs (Big5 as \\'hh, \\uN with \\ucN, escapes, \\par and \\line, skipped
    destinations). Kept apart from the runner's own reader on purpose."""
    text, raw = [], bytearray()
    groups, uc, fallback, skipped_from = [], 1, 0, None

    def flush():
        text.append(raw.decode("cp950", "replace"))
        raw.clear()

    for m in RTF_TOKEN.finditer(data):
        word, param, hexbyte, symbol, brace, chars = m.groups()
        if brace:
            fallback = 0
            if brace == b"{":
                groups.append(uc)
            elif groups:
                uc = groups.pop()
                if skipped_from is not None and len(groups) < skipped_from:
                    skipped_from = None
            continue
        if skipped_from is not None or m.group(0) in (b"\r", b"\n"):
            continue
        if fallback:  # the characters that stand in for the last \\uN
            if not chars:
                fallback -= 1
                continue
            used = min(fallback, len(chars))
            fallback, chars = fallback - used, chars[used:]
        if word in RTF_SKIPPED or symbol == b"*":
            skipped_from = len(groups)
        elif word == b"uc":
            uc = int(param)
        elif word == b"u":
            flush()
            text.append(chr(int(param) % 65536))
            fallback = uc
        elif word in (b"par", b"line"):
            flush()
            text.append("\n")
        elif word == b"tab":
            raw.extend(b"\t")
        elif hexbyte:
            raw.append(int(hexbyte, 16))
        elif symbol and symbol in b"\\{}":
            raw.extend(symbol)
        elif chars:
            raw.extend(chars)
    flush()
    return "".join(text)


def read_program(path):
    data = open(path, "rb").read()
    if path.lower().endswith(".rtf"):
        return rtf_text(data)
    try:
        return data.decode("utf-8-sig")
    except UnicodeDecodeError:
        return data.decode("cp950")


def expectations(text):
    found = {"expect": [], "answer": [], "exit": [], "args": []}
    for line in text.splitlines():
        match = DIRECTIVE.match(line)
        if match:
            found[match.group(1)].append(match.group(2))
    status = int(found["exit"][-1]) if found["exit"] else 0
    args = [a for line in found["args"] for a in shlex.split(line)]
    return found["expect"] + ["end"], found["answer"], status, args


def run(runner, program, answers, args):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".answers", delete=False) as f:
        f.write("".join(a + "\n" for a in answers))
    try:
        command = [runner, "--transcript", "--answers", f.name, *args, program]
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=TIME_LIMIT_SECONDS)
        out, err = (stream.decode("utf-8", "replace") for stream in (done.stdout, done.stderr))
        return command, done.returncode, out, err
    finally:
        os.unlink(f.name)


def main(argv):
    runner, program = argv[1], argv[2]
    expected, answers, status, args = expectations(read_program(program))
    command, code, out, err = run(runner, program, answers, args)
    actual = out.splitlines()
    if actual == expected and code == status:
        return 0
    print("command:", shlex.join(command))
    if code != status:
        print(f"exit status {code}, expected {status}")
    if actual != expected:
        print("transcript differs (- expected, + actual):")
        sys.stdout.writelines(l + "\n" for l in difflib.unified_diff(expected, actual, "expected", "actual", lineterm=""))
    if err:
        print("--- stderr\n" + err)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
