#!/usr/bin/env python3
"""Checks what a headless run loads: a program that draws nothing loads no Qt
library at all, one that draws (or a run with --surface) loads the drawing
surface's Qt Gui but never widgets or media; --window becomes the run window
program, with widgets and media, in the same process; and a runner without its
parts still runs what needs none of them, and says clearly what it cannot do
otherwise.

    loaded_parts.py TOLVIK_RUN

What the dynamic loader loads is read from its own report (LD_DEBUG=files).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# A Qt library in the loader's report or in a process's memory map.
LOADED_QT = re.compile(r"\blibQt6(\w+)\.so")

PROGRAMS = {
    "nothing": '顯示 "你好"\n甲 = 1 + 2\n',
    "figures": '畫方 10,10,50,50,"黑色","藍色"\n顯示 "好"\n',
    "text": '設定字型 "標楷體",12,"黑色"\n螢幕輸出 10,10,"你好"\n',
}

# (program, options) -> the Qt libraries the run may load: None for none at all,
# else the set that must be among them; Widgets and Multimedia never.
LOADING_CASES = [
    ("nothing", [], None),
    ("nothing", ["--transcript", "--max-steps", "100"], None),
    ("figures", [], {"Gui"}),
    ("text", ["--transcript"], {"Gui"}),
    ("nothing", ["--surface", "{folder}/surface.png"], {"Gui"}),
]

# With the runner alone in a folder: (program, options, status, what stdout is,
# the start of the error output).
WITHOUT_PARTS_CASES = [
    ("nothing", ["--transcript"], 0, "show: 你好\nend\n", ""),
    ("figures", ["--transcript"], 2, "", "tolvik-run: 沒辦法載入畫布："),
    ("nothing", ["--transcript", "--surface", "{folder}/surface.png"], 2, "", "tolvik-run: 沒辦法載入畫布："),
    ("nothing", ["--window"], 2, "", "tolvik-run: 沒辦法開啟執行視窗："),
]


def run(runner, folder, program, options, env=None):
    source = os.path.join(folder, program + ".tlv")
    with open(source, "w", encoding="utf-8") as f:
        f.write(PROGRAMS[program])
    args = [runner] + [o.format(folder=folder) for o in options] + [source]
    return subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, env=env, timeout=60)


def check_loading(runner, folder):
    problems = []
    env = dict(os.environ, LD_DEBUG="files")
    for program, options, wanted in LOADING_CASES:
        proc = run(runner, folder, program, options, env)
        loaded = set(LOADED_QT.findall(proc.stderr.decode("utf-8", "replace")))
        case = f"{program} {' '.join(options)}"
        if proc.returncode != 0:
            problems.append(f"{case}: exit status {proc.returncode}")
        if wanted is None and loaded:
            problems.append(f"{case}: loaded Qt {sorted(loaded)}, expected none")
        if wanted is not None and not wanted <= loaded:
            problems.append(f"{case}: loaded Qt {sorted(loaded)}, expected {sorted(wanted)} among them")
        if loaded & {"Widgets", "Multimedia"}:
            problems.append(f"{case}: loaded Qt {sorted(loaded)}, widgets and media only belong to --window")
    return problems


def check_window(runner, folder):
    """The run window stays up until the learner closes it: the process is looked
    at while it shows, then ended here."""
    source = os.path.join(folder, "nothing.tlv")
    with open(source, "w", encoding="utf-8") as f:
        f.write(PROGRAMS["nothing"])
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    proc = subprocess.Popen([runner, "--window", source], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=env)
    try:
        program, loaded = "", set()
        # The exec is at once, but on a busy machine the loader may still be mapping
        # the window's libraries when the new program shows: look until they are
        # there (this only bounds a broken start).
        for _ in range(300):
            program = os.path.basename(os.readlink(f"/proc/{proc.pid}/exe"))
            if program == "tolvik-run-window" or proc.poll() is not None:
                with open(f"/proc/{proc.pid}/maps") as maps:
                    loaded = set(LOADED_QT.findall(maps.read()))
                if {"Widgets", "Multimedia"} <= loaded or proc.poll() is not None:
                    break
            time.sleep(0.1)
    except OSError as error:
        return [f"--window: {error}"]
    finally:
        proc.kill()
        proc.wait()
    if program != "tolvik-run-window":
        return [f"--window: the process is {program}, expected tolvik-run-window"]
    if not {"Widgets", "Multimedia"} <= loaded:
        return [f"--window: loaded Qt {sorted(loaded)}, expected Widgets and Multimedia among them"]
    return []


def check_without_parts(runner, folder):
    problems = []
    alone = os.path.join(folder, "bin", "tolvik-run")
    os.makedirs(os.path.dirname(alone))
    shutil.copy(runner, alone)
    for program, options, status, out, err in WITHOUT_PARTS_CASES:
        proc = run(alone, folder, program, options)
        case = f"without parts: {program} {' '.join(options)}"
        stdout, stderr = proc.stdout.decode("utf-8", "replace"), proc.stderr.decode("utf-8", "replace")
        if proc.returncode != status:
            problems.append(f"{case}: exit status {proc.returncode}, expected {status}")
        if stdout != out:
            problems.append(f"{case}: stdout {stdout!r}, expected {out!r}")
        if not stderr.startswith(err) or (not err and stderr):
            problems.append(f"{case}: stderr {stderr!r}, expected it to start with {err!r}")
    return problems


def main(argv):
    runner = argv[1]
    with tempfile.TemporaryDirectory() as folder:
        problems = (check_loading(runner, folder) + check_window(runner, folder) +
                    check_without_parts(runner, folder))
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
