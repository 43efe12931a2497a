#!/usr/bin/env python3
"""Checks that the fonts a machine has change no pixel of a program's text.

    same_pixels.py TOLVIK_RUN PROGRAM

Runs PROGRAM with `tolvik-run --surface` in separate processes, each under another
font configuration of the system's font library (FONTCONFIG_FILE):

- the machine's own;
- one that knows no font folder at all;
- one that sees only the Latin faces' folders, so the Chinese faces are hidden;
- the machine's own plus a folder of extra fonts that carry the Windows names
  (other faces under "Arial", "新細明體", "標楷體", as a school's machine with
  fonts copied from Windows has), with every name sent first to a CJK face the
  machine has beyond the declared ones.

Every picture must be the same, pixel for pixel, and not the blank surface.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "replay"))
from replay import png_digest  # noqa: E402  the picture's digest, as the replay corpus keeps it

FONTS = "/usr/share/fonts"
# Undeclared faces a school's machine often has; preferred for every name when present.
OTHER_FACES = ["Noto Sans CJK TC", "Noto Serif CJK TC"]
# Extra fonts: a copy of an installed file, and the Windows name it is listed under.
NAMED_COPIES = [("truetype/dejavu/DejaVuSerif-Bold.ttf", "Arial"), ("truetype/arphic/ukai.ttc", "新細明體"),
                ("truetype/dejavu/DejaVuSans.ttf", "標楷體")]


def config(body):
    return '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n' + body + "</fontconfig>\n"


def configurations(folder):
    """(name, contents of the FONTCONFIG_FILE or None for the machine's own)."""
    cache = f"<cachedir>{folder}/cache</cachedir>\n"
    latin = "".join(f"<dir>{FONTS}/truetype/{d}</dir>\n" for d in ("liberation2", "dejavu"))
    extra = os.path.join(folder, "extra")
    os.makedirs(extra)
    renames = ""
    for number, (source, family) in enumerate(NAMED_COPIES):
        copy = os.path.join(extra, f"extra{number}{os.path.splitext(source)[1]}")
        shutil.copy(os.path.join(FONTS, source), copy)
        renames += (f'<match target="scan"><test name="file"><string>{copy}</string></test>'
                    f'<edit name="family" mode="assign" binding="same"><string>{family}</string></edit></match>\n')
    prefer = "".join(f"<string>{face}</string>" for face in OTHER_FACES)
    elsewhere = (f'<include ignore_missing="yes">/etc/fonts/fonts.conf</include>\n<dir>{extra}</dir>\n' + renames +
                 f'<match target="pattern"><edit name="family" mode="prepend" binding="strong">{prefer}</edit></match>\n')
    return [("the machine's own", None), ("no fonts at all", config(cache)),
            ("the Chinese faces hidden", config(latin + cache)), ("other fonts under the Windows names", config(elsewhere + cache))]


def draw(runner, program, folder, name, contents):
    env = dict(os.environ, HOME=folder, XDG_CACHE_HOME=os.path.join(folder, "cache"),
               XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CONFIG_HOME=os.path.join(folder, "config"))
    env.pop("FONTCONFIG_FILE", None)
    env.pop("FONTCONFIG_PATH", None)
    if contents is not None:
        path = os.path.join(folder, name.replace(" ", "_") + ".conf")
        open(path, "w").write(contents)
        env["FONTCONFIG_FILE"] = path
    picture = os.path.join(folder, name.replace(" ", "_") + ".png")
    done = subprocess.run([runner, "--surface", picture, "--size", "640x420", program], env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    if done.returncode != 0 or not os.path.exists(picture):
        return None, f"exit status {done.returncode}: {done.stderr.decode('utf-8', 'replace')}"
    return png_digest(picture), ""


def main(argv):
    runner, program = argv[1], argv[2]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        blank_program = os.path.join(folder, "blank.tlv")
        open(blank_program, "w", encoding="utf-8").write('背景 "白色"\n')
        blank, _ = draw(runner, blank_program, folder, "blank", None)
        digests = {}
        for name, contents in configurations(folder):
            digest, problem = draw(runner, program, folder, name, contents)
            if problem:
                problems.append(f"{name}: {problem}")
            digests[name] = digest
        first_name, first = next(iter(digests.items()))
        if first == blank:
            problems.append("the program drew no text")
        for name, digest in digests.items():
            if digest != first:
                problems.append(f"the picture with {name} differs from the one with {first_name}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
