#!/usr/bin/env python3
"""Stepping on a real desktop: the drawing is in view beside the text while held.

The editor starts maximized under openbox with a drawing program; Shift+F9 and F7
step it. While it is held, the program's red and blue shapes must be on the
screen (in the step panel's picture) with the editor still the only window and
the program text in view; after F5 runs it to its end, the editor takes a typed
line at once and Ctrl+S saves it, with no window closed by hand.

    test_stepping_layout.py BUILD_DIR SOURCE_DIR [SHOTS_DIR]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, FieldError  # noqa: E402

RED, BLUE = (255, 0, 0), (0, 0, 255)

PROGRAM = """// 畫兩個圖形
畫方 100,100,500,400,"紅色","紅色",1

畫圓 600,100,900,400,"藍色","藍色",1
甲 = 1
"""


def main(build_dir, source_dir, shots=None):
    with Desktop(build_dir, source_dir, keep=shots) as desk:
        os.makedirs(desk.working_folder, exist_ok=True)
        program = os.path.join(desk.working_folder, "two_shapes.txt")
        with open(program, "w", encoding="utf-8") as f:
            f.write(PROGRAM)
        editor = desk.start(program)
        main_window = desk.wait_window("two_shapes")
        desk.wait_until(lambda: desk.active_window_name().find("two_shapes") >= 0, what="the editor to be active")
        desk.settle(1)

        desk.key("shift+F9")
        # Held on the first line that does something: nothing drawn yet.
        desk.settle(1)
        desk.key("F7")
        shot = desk.wait_until(lambda: (lambda s: s if s.count(RED) > 2000 else None)(desk.screenshot("red")),
                               what="the red square on the screen while held")
        if shot.count(BLUE) > 50:
            raise FieldError("blue shows before its line ran")
        desk.key("F7")
        shot = desk.wait_until(lambda: (lambda s: s if s.count(BLUE) > 1000 else None)(desk.screenshot("held")),
                               what="the blue circle on the screen while held")
        red = shot.bounds(RED)
        x, y, w, h = desk.geometry(main_window)
        if not (x <= red[0] and red[0] + red[2] <= x + w and y <= red[1] and red[1] + red[3] <= y + h):
            raise FieldError(f"the drawing {red} is not inside the editor's window {(x, y, w, h)}")
        if red[0] < x + w // 3:
            raise FieldError(f"the drawing {red} covers the program text")
        if len(desk.windows(".")) and desk.active_window_name().find("two_shapes") < 0:
            raise FieldError(f"the active window is {desk.active_window_name()!r}, not the editor")

        # On to the end: nothing to close, the editor takes a line and saves it.
        desk.key("F5")
        desk.settle(1.5)
        desk.key("ctrl+End")
        desk.key("Return")
        desk.type("b = 3")
        desk.key("ctrl+s")
        desk.wait_until(lambda: "b = 3" in open(program, encoding="utf-8").read(), 15,
                        "the typed line saved in the program file")
        final = desk.screenshot("after")
        if final.count(RED) < 2000:
            raise FieldError("the last picture did not stay in view after the run")
        if editor.poll() is not None:
            raise FieldError("the editor ended")
        print("stepping layout: the drawing stayed in view beside the text; the editor saved a typed line")


if __name__ == "__main__":
    main(*sys.argv[1:])
