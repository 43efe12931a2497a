#!/usr/bin/env python3
"""The line reading's one-click fix with the real editor on a desktop with a window
manager, as a pupil uses it.

    test_reading_fix.py BUILD_DIR SOURCE_DIR [SCREENSHOT_DIR]

A times table that joins a number before its text and a product after it: the
margin shows one red mark on that line; the tool tip over it names both traps and
what one click makes of the line; the click mends the line whole, the mark goes,
and the saved program, run with the answer 7, shows "7 x 1 = 7".
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, FieldError  # noqa: E402

PROGRAM = ['輸入 "你想看幾的乘法?" 數', "從 k = 1 到 9", '  顯示 數 + " x " + k + " = " + 數 * k', "下一個"]
MENDED = '  顯示 "" + 數 + " x " + k + " = " + (數 * k)'
WARNING_MARK = (207, 34, 46)
TOOL_TIP_FACE = (255, 255, 220)  # the yellow of a tool tip


def check(condition, what):
    if not condition:
        raise FieldError(what)


def mark_in_margin(shot, window):
    """The box around the warning marks in the margin (left of the text), or None."""
    x0, y0, w, h = window
    xs, ys = [], []
    for y in range(y0 + 90, y0 + h - 40):
        for x in range(x0, x0 + 100):
            r, g, b = shot.pixel(x, y)
            if abs(r - WARNING_MARK[0]) <= 12 and abs(g - WARNING_MARK[1]) <= 12 and abs(b - WARNING_MARK[2]) <= 12:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    build_dir, source_dir = sys.argv[1], sys.argv[2]
    keep = sys.argv[3] if len(sys.argv) > 3 else None
    with Desktop(build_dir, source_dir, keep=keep) as d:
        try:
            folder = os.path.join(d.home, "programs")
            os.makedirs(folder)
            path = os.path.join(folder, "乘法表.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(PROGRAM) + "\n")
            editor = d.start(path)
            window = d.geometry(d.wait_window("^Tolvik--乘法表.txt$", 30))
            d.settle(1.5)

            # One red mark, in the margin beside the third line.
            shot = d.screenshot("marked")
            mark = mark_in_margin(shot, window)
            check(mark is not None, "the line reading marks the times-table line")
            x, y, w, h = mark
            check(w < 20 and h < 20, f"one mark, not several: {mark}")

            # Over the mark, the tool tip: both traps told.
            d.xdotool("mousemove", x + w // 2, y + h // 2)
            d.settle(0.3)
            d.xdotool("mousemove", x + w // 2 + 1, y + h // 2)
            d.wait_until(lambda: d.screenshot("tip").count(TOOL_TIP_FACE, tolerance=12) > 20000, 10,
                         "the tool tip over the mark")

            # One click mends the line whole; Ctrl+S keeps it in its file.
            d.click(x + w // 2, y + h // 2)
            d.xdotool("mousemove", x + 600, y + 300)
            d.settle(0.8)
            d.key("ctrl+s")
            d.wait_until(lambda: read_text(path).splitlines()[2:3] == [MENDED], 10, "the mended line saved")
            check(read_text(path).splitlines()[:2] == PROGRAM[:2], "the other lines stay as they were")
            d.settle(0.8)
            check(mark_in_margin(d.screenshot("mended"), window) is None, "no mark left")
            d.kill(editor)

            # What the mended program does: the table the pupil meant.
            answers = os.path.join(folder, "答案.txt")
            with open(answers, "w", encoding="utf-8") as f:
                f.write("7\n")
            run = subprocess.run([os.path.join(d.prefix, "bin", "tolvik-run"), "--transcript", "--answers", answers,
                                  path], capture_output=True, text=True, env=d.env, timeout=60)
            check("show: 7 x 1 = 7\n" in run.stdout and "show: 7 x 9 = 63\n" in run.stdout,
                  f"the mended table runs as meant: {run.stdout!r}")
        except FieldError:
            shot = d.screenshot("failure")
            if shot.path:
                print("the screen at the failure:", shot.path)
            raise
    print("the one-click fix in the field: marked, told, mended, saved and run as meant")


if __name__ == "__main__":
    main()
