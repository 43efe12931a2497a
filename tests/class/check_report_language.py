#!/usr/bin/env python3
"""The class run in the teacher's language: the report English under an English
LANG (no Chinese but what the pupils wrote and their programs said), Traditional
Chinese under LANG=C; the printed lines, English words a script can read under
the English LANG, Chinese under LANG=C.

    check_report_language.py TOLVIK_RUN CLASS_DIR
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

CHINESE = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]")
# A finished run, a fault, and a run with warnings and a message of the language.
PUPILS = ["01_王小明.txt", "02_李小華.tlv", "10_謝宜君.tlv"]
PRINTED = {
    "en_US.UTF-8": ["01_王小明.txt: finished; 0 warnings; same",
                    "02_李小華.tlv: error line 10 ('粗' is not a valid integer value); 0 warnings; differs line 10",
                    "10_謝宜君.tlv: finished; 2 warnings; differs line 5",
                    "3 programs: 2 finished, 1 error, 0 time limit, 0 step limit; 1 with warnings; 1 same, 2 differs"],
    "C": ["01_王小明.txt：完成；0 個提醒；和範例相同",
          "02_李小華.tlv：第 10 行出錯（'粗' is not a valid integer value）；0 個提醒；第 10 行和範例不同",
          "10_謝宜君.tlv：完成；2 個提醒；第 5 行和範例不同",
          "共 3 個程式：完成 2 個，出錯 1 個，超過時間 0 個，超過步數 0 個；有提醒的 1 個；和範例相同 1 個，不同 2 個"],
}
# Where the page quotes the pupils: their lines, file names, what their programs
# showed, the language's messages, and the parts of a line an explanation names.
PUPILS_WORDS = [r"<code>.*?</code>", r"<b>.*?</b>", r'data-sort="[^"]*"', r'alt="[^"]*"',
                r'<p class="message">.*?</p>', r"<details>.*?</details>", r'<table class="sides">.*?</table>',
                r"“[^”]*”"]


def class_report(run, lesson, model, report, locale):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["LANG"] = locale
    proc = subprocess.run([run, "--class", str(lesson), "--model", str(model), "--report", str(report), "--seed", "7",
                           "--timeout", "1"], capture_output=True, stdin=subprocess.DEVNULL, env=env)
    return proc.returncode, proc.stdout, report.read_text("utf-8") if report.exists() else ""


def teachers_words(page):
    for pattern in PUPILS_WORDS:
        page = re.sub(pattern, "", page, flags=re.S)
    return page


def main(run, class_dir):
    class_dir = pathlib.Path(class_dir).resolve()
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        lesson = pathlib.Path(folder) / "lesson"
        lesson.mkdir()
        for name in PUPILS:
            shutil.copy(class_dir / "lesson" / name, lesson / name)
        report = pathlib.Path(folder) / "report.html"
        english = class_report(run, lesson, class_dir / "範例.tlv", report, "en_US.UTF-8")
        chinese = class_report(run, lesson, class_dir / "範例.tlv", report, "C")
    for (locale, lines), (status, out, _) in zip(PRINTED.items(), (english, chinese)):
        if status != 0 or out.decode().splitlines() != lines:
            problems.append(f"the printed lines under LANG={locale}: status {status}\n{out.decode()}")
    page = english[2]
    for needed in ['<html lang="en">', "<th>Pupil's program</th>", "Error on line 10", "random seed 7",
                   "Line 4: ", "Finished"]:
        if needed not in page:
            problems.append(f"the English report lacks {needed!r}")
    left = sorted(set(CHINESE.findall(teachers_words(page))))
    if left:
        problems.append(f"the English report still says {''.join(left)}:\n{teachers_words(page)}")
    for needed in ['<html lang="zh-Hant">', "<th>學生的程式</th>", "第 10 行出錯", "亂數種子 7", "第 4 行："]:
        if needed not in chinese[2]:
            problems.append(f"the report under LANG=C lacks {needed!r}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
