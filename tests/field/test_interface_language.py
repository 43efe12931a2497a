#!/usr/bin/env python3
"""The interface language with the real editor on a desktop with a window manager.

    test_interface_language.py BUILD_DIR SOURCE_DIR [SCREENSHOT_DIR]

1. An English locale (LC_ALL=en_US.UTF-8): the find dialog's window, as the window
   manager titles it, is "Find".
2. View > Language > 繁體中文, chosen with the keyboard as a teacher would: the same
   dialog is now "尋找", with no restart, and the choice is in the user's
   preferences (tolvik.ini).
3. The editor started again, still under the English locale: the kept choice wins,
   and the dialog is "尋找" from the start.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, FieldError  # noqa: E402

ENGLISH = {"LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8"}


def check(condition, what):
    if not condition:
        raise FieldError(what)


def read_text(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def named(d, title):
    """The shown windows titled `title`, compared whole: xdotool's own search does
    not match every Chinese title."""
    found = d.xdotool("search", "--onlyvisible", "--name", ".", check=False).split()
    return [w for w in found if d.xdotool("getwindowname", w, check=False) == title]


def find_dialog_title(d, editor_window, title):
    """Opens the find dialog from the editor, waits for its window titled `title`,
    and closes it again."""
    d.xdotool("windowactivate", "--sync", editor_window, check=False)
    d.key("ctrl+f")
    dialog = d.wait_until(lambda: (named(d, title) or [None])[0], 15, f"a window titled {title!r}")
    d.screenshot("find")
    d.xdotool("windowactivate", "--sync", dialog, check=False)
    d.key("Escape")
    d.wait_until(lambda: not named(d, title), 15, f"the window {title!r} to close")


def start_editor(d, program):
    editor = d.start(program, env=ENGLISH)
    window = d.wait_window("^Tolvik--hello.txt$", 30)
    d.settle(1.5)
    return editor, window


def main():
    build_dir, source_dir = sys.argv[1], sys.argv[2]
    keep = sys.argv[3] if len(sys.argv) > 3 else None
    with Desktop(build_dir, source_dir, keep=keep) as d:
        try:
            program = os.path.join(d.home, "hello.txt")
            with open(program, "w", encoding="utf-8") as f:
                f.write('Show "Hello"\n')
            editor, window = start_editor(d, program)
            find_dialog_title(d, window, "Find")

            # View (Alt+V) > Language (G) > the first item, 繁體中文; the choice is
            # written at once.
            preferences = os.path.join(d.home, ".config", "tolvik", "tolvik.ini")
            d.xdotool("windowactivate", "--sync", window, check=False)
            for key in ("alt+v", "g", "Return"):
                d.key(key)
                d.settle(0.7)
            d.wait_until(lambda: "language=zh_TW" in read_text(preferences), 10, "the choice kept in tolvik.ini")
            d.screenshot("chinese")
            find_dialog_title(d, window, "尋找")

            # Started again, once the first editor's window is gone.
            d.kill(editor)
            d.wait_until(lambda: not named(d, "Tolvik--hello.txt"), 15, "the first editor's window to go")
            editor, window = start_editor(d, program)
            find_dialog_title(d, window, "尋找")
        except FieldError:
            d.screenshot("failed")
            raise
    print("The interface follows the locale, the View menu's choice, and keeps it.")


if __name__ == "__main__":
    main()
