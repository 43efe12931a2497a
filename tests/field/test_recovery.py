#!/usr/bin/env python3
"""Crash recovery with the real editor on a desktop with a window manager.

    test_recovery.py BUILD_DIR SOURCE_DIR [SCREENSHOT_DIR]

The editor is killed with SIGKILL while a program has unsaved changes, started
again, and the program it offers back is restored with 是 and saved with Ctrl+S:

1. A.txt opened, Ctrl+N, a new program typed: the program found again has no file.
   Ctrl+S asks where to save it (the Save dialog), and A.txt stays as it was.
2. A plain-text program (Big5 with CR LF, then UTF-8) opened and edited: the
   program found again is saved back into its file as plain text, in its encoding.

The recovery copy is written every TOLVIK_RECOVERY_SECONDS (1 here): the test waits
for the copy to hold the typed text before it kills the editor.
"""
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, FieldError  # noqa: E402

EDITOR_ENV = {"TOLVIK_RECOVERY_SECONDS": "1"}
# The light grey of a dialog's face, and the black of its text.
DIALOG_FACE = (239, 239, 239)
TEXT_BLACK = (0, 0, 0)


def check(condition, what):
    if not condition:
        raise FieldError(what)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Session:
    """One desktop, its editor and the files of the test."""

    def __init__(self, desktop):
        self.d = desktop
        self.programs = os.path.join(desktop.home, "programs")
        self.copies = os.path.join(desktop.home, ".local", "share", "tolvik")
        self.editor = None

    def start_editor(self, *args):
        self.editor = self.d.start(*args, env=EDITOR_ENV)
        return self.editor

    def copies_holding(self, text):
        """The recovery copies whose program holds `text` (ASCII)."""
        return [c for c in glob.glob(os.path.join(self.copies, "recovery-*.rtf")) if text.encode() in read(c)]

    def type_line(self, text):
        """Types `text` (ASCII) and Return, and waits for the recovery copy to hold the
        whole line. Under a loaded machine xdotool may drop a key; the line is then typed
        again rather than the test going on with a different program."""
        own = os.path.join(self.copies, f"recovery-{self.editor.pid}.rtf")
        for _ in range(3):
            self.d.type(text)
            try:
                self.d.wait_until(lambda: os.path.exists(own) and text.encode() in read(own), 10,
                                  f"the recovery copy holding {text!r}")
            except FieldError:
                self.d.key("End")
                self.d.key("shift+Home")
                self.d.key("BackSpace")
                continue
            before = read(own)
            self.d.key("Return")
            self.d.wait_until(lambda: read(own) != before, 10, "the recovery copy to hold the line's end")
            return
        raise FieldError(f"the line {text!r} could not be typed")

    def crash_once_copied(self, text):
        """Waits for the editor's recovery copy to hold `text`, then kills the editor."""
        own = os.path.join(self.copies, f"recovery-{self.editor.pid}.rtf")
        self.d.wait_until(lambda: os.path.exists(own) and text.encode() in read(own), 30,
                          f"the recovery copy holding {text!r}")
        self.d.kill(self.editor)
        check(os.path.exists(own), "the copy outlives the killed editor")

    def wait_title(self, title):
        """The editor's main window once its caption is `title` (xdotool gives names
        without their trailing blanks)."""
        def found():
            for w in self.d.windows("Tolvik"):
                if self.d.xdotool("getwindowname", w, check=False) == title.strip():
                    return w
            return None
        return self.d.wait_until(found, 30, f"the editor titled {title!r}")

    def answer_offer(self):
        """The offer of the copy left behind, on the screen above the editor, answered
        with 是 (its words are the editor's own tests')."""
        offer = self.d.wait_window("^確認$")
        self.d.wait_until(lambda: self.d.active_window_name() == "確認", 10, "the offer to have the keyboard")
        x, y, w, h = self.d.geometry(offer)
        shot = self.d.screenshot("offer")
        # A dialog with its text drawn, above the editor.
        # Its face, and the question's two lines right of the icon, above the buttons.
        face = shot.count(DIALOG_FACE, (x, y, w, h))
        question = shot.count(TEXT_BLACK, (x + 55, y, w - 55, h - 45), tolerance=60)
        check(face > w * h // 2, f"the offer shows its face at {(x, y, w, h)}: {face} pixels")
        check(question > 150, f"the offer shows its question: {question} dark pixels")
        self.d.key("Return")  # 是 is the default button
        self.d.wait_no_window("^確認$")


def sequence_new_program_after_a_file(s):
    """A.txt, Ctrl+N, a new program, the crash: A.txt is never written over."""
    d = s.d
    a = os.path.join(s.programs, "A.txt")
    a_bytes = '顯示 "這是 A"\n'.encode()
    write(a, a_bytes)

    s.start_editor()
    d.wait_window("^Tolvik 4")
    d.wait_until(lambda: d.active_window_name().startswith("Tolvik 4"), 10, "the About box to have the keyboard")
    d.key("Return")
    d.wait_no_window("^Tolvik 4")
    s.wait_title("Tolvik -- 程式未命名")

    d.key("ctrl+o")
    d.wait_window("^開啟程式$")
    d.wait_until(lambda: d.active_window_name() == "開啟程式", 10, "the open dialog to have the keyboard")
    d.type(a)
    d.key("Return")
    s.wait_title("Tolvik--A.txt")

    d.key("ctrl+n")
    s.wait_title("Tolvik -- 程式未命名 ")
    s.type_line('Show "new program"')
    s.crash_once_copied("new program")
    check(read(a) == a_bytes, "A.txt is as it was before the crash")

    s.start_editor()
    s.answer_offer()
    s.wait_title("Tolvik -- 程式未命名")
    check(s.copies_holding("new program"), "the restored program has a copy again")

    d.key("ctrl+s")
    save = d.wait_window("^另存新檔$")
    d.wait_until(lambda: d.active_window_name() == "另存新檔", 10, "the Save dialog to have the keyboard")
    x, y, w, h = d.geometry(save)
    shot = d.screenshot("save-dialog")
    # Its face around the white list of files, over the editor.
    face, files = shot.count(DIALOG_FACE, (x, y, w, h)), shot.count((255, 255, 255), (x, y, w, h))
    check(face > w * h // 5 and files > w * h // 3, f"the Save dialog is on the screen: {face} and {files} pixels")
    check(read(a) == a_bytes, "A.txt is untouched by Ctrl+S")

    b = os.path.join(s.programs, "B.rtf")
    d.key("ctrl+a")
    d.type(b)
    d.key("Return")
    d.wait_no_window("^另存新檔$")
    s.wait_title("Tolvik -- B.rtf")
    d.wait_until(lambda: os.path.exists(b), 10, "B.rtf")
    check(read(a) == a_bytes, "A.txt is byte for byte as it was")
    check(read(b).startswith(b"{\\rtf1"), "B.rtf is a program file (RTF)")
    run = subprocess.run([os.path.join(d.prefix, "bin", "tolvik-run"), "--transcript", b], capture_output=True,
                         env=d.env, timeout=60)
    check(run.stdout.decode() == "show: new program\nend\n", f"B.rtf runs the program typed: {run.stdout!r}")
    d.wait_until(lambda: not s.copies_holding("new program"), 10, "the copy to go once saved")
    d.kill(s.editor)


def sequence_plain_text_program(s, name, encode, line_end):
    """A plain-text program edited, the crash: saved back as plain text, as it was stored."""
    d = s.d
    path = os.path.join(s.programs, name)
    write(path, encode('顯示 "你好"' + line_end))

    s.start_editor(path)
    s.wait_title("Tolvik--" + name)
    d.key("ctrl+End")
    s.type_line("Show 2")
    s.crash_once_copied("Show 2")
    check(read(path) == encode('顯示 "你好"' + line_end), f"{name} is as it was before the crash")

    s.start_editor()
    s.answer_offer()
    s.wait_title("Tolvik -- " + name)
    d.key("ctrl+s")
    want = encode('顯示 "你好"' + line_end + "Show 2" + line_end)
    d.wait_until(lambda: read(path) == want, 10, f"{name} saved as plain text in its encoding")
    d.wait_until(lambda: not s.copies_holding("Show 2"), 10, "the copy to go once saved")
    check(not d.windows("^另存新檔$") and not d.windows("^確認$") and not d.windows("^Tolvik4.0$"),
          "the save asked nothing")
    d.kill(s.editor)


def main():
    build_dir, source_dir = sys.argv[1], sys.argv[2]
    keep = sys.argv[3] if len(sys.argv) > 3 else None
    with Desktop(build_dir, source_dir, keep=keep) as desktop:
        s = Session(desktop)
        try:
            sequence_new_program_after_a_file(s)
            sequence_plain_text_program(s, "大小.txt", lambda t: t.encode("cp950"), "\r\n")
            sequence_plain_text_program(s, "utf8.txt", lambda t: t.encode("utf-8"), "\n")
        except FieldError:
            shot = desktop.screenshot("failure")
            if shot.path:
                print("the screen at the failure:", shot.path)
            raise
    print("crash recovery in the field: both sequences passed")


if __name__ == "__main__":
    main()
