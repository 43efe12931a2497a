#!/usr/bin/env python3
"""tolvik-run --class end to end: a lesson's folder of pupils' programs run against
the model answer; every printed line, the report's main parts, the folder left as it
was, the same seed giving the same random numbers, and the mistakes refused.

    check_class_run.py TOLVIK_RUN CLASS_DIR

CLASS_DIR holds lesson/ (the pupils' programs, their answers files and a picture
they share), 範例.tlv (the model) and 答案.answers (the answers of the programs
without their own).
"""
import base64
import html
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SEED = "7"

# What each pupil's program does, in the words of the printed line (the teacher's
# Chinese: the test runs under LANG=C); {folder} is the class folder (the model's
# file names the picture as if it ran there).
EXPECTED_LINES = [
    "01_王小明.txt：完成；0 個提醒；和範例相同",
    "02_李小華.tlv：第 10 行出錯（'粗' is not a valid integer value）；0 個提醒；第 10 行和範例不同",
    "03_張小強.tlv：超過時間；0 個提醒；第 {loop} 行和範例不同",
    "04_陳小美.txt：完成；0 個提醒；和範例相同",
    "05_林志豪.tlv：超過步數；0 個提醒；第 {count} 行和範例不同",
    "06_黃小翔.tlv：完成；0 個提醒；第 9 行和範例不同",
    "07_吳佳穎.tlv：完成；0 個提醒；畫面和範例不同",
    "08_周杰.tlv：完成；0 個提醒；和範例相同",
    "09_許家豪.rtf：完成；0 個提醒；和範例相同",
    "10_謝宜君.tlv：完成；2 個提醒；第 5 行和範例不同",
    "11_郭子軒.tlv：完成；0 個提醒；存的檔案 太陽.bmp 和範例不同",
    "12_曾小雨.tlv：第 11 行出錯（Cannot open file {folder}/太陽.bmp）；0 個提醒；第 11 行和範例不同",
    "13_Emily.tlv：完成；0 個提醒；和範例相同",
    "14_蔡小安.txt：完成；0 個提醒；第 2 行和範例不同",
    "共 14 個程式：完成 10 個，出錯 2 個，超過時間 1 個，超過步數 1 個；有提醒的 1 個；和範例相同 5 個，不同 9 個",
]


def class_run(run, *args):
    proc = subprocess.run([run, "--class", *args], capture_output=True, stdin=subprocess.DEVNULL)
    return proc.returncode, proc.stdout.decode("utf-8"), proc.stderr.decode("utf-8")


def listing(folder):
    return sorted((str(p.relative_to(folder)), p.stat().st_size) for p in folder.rglob("*"))


def rows(page):
    """The report's rows by the pupil's file name."""
    body = page[page.index("<tbody>"):page.index("</tbody>")]
    found = {}
    for row in re.findall(r"<tr class=.*?</tr>\n", body, re.S):
        name = html.unescape(re.search(r"<b>(.*?)</b>", row).group(1))
        found[name] = row
    return found


def cell_texts(row):
    return [html.unescape(re.sub(r"<[^>]+>", " ", c)).split() for c in re.findall(r"<td.*?</td>", row, re.S)]


def check_lines(out, err, status, folder, problems):
    # The endless loops are told by where they were stopped: a line of the loop.
    expected = [line.format(folder=folder, loop="{loop}", count="{count}") for line in EXPECTED_LINES]
    lines = out.splitlines()
    if status != 0 or err:
        problems.append(f"status {status}, standard error:\n{err}")
    if len(lines) != len(expected):
        problems.append(f"{len(lines)} lines printed, expected {len(expected)}:\n{out}")
    for got, want in zip(lines, expected):
        pattern = re.escape(want).replace(r"\{loop\}", "[5-9]").replace(r"\{count\}", "[7-9]")
        if not re.fullmatch(pattern, got):
            problems.append(f"printed  {got}\nexpected {want}")


def check_report(page, problems):
    table = rows(page)
    if list(table) != [line.split("：")[0] for line in EXPECTED_LINES[:-1]]:
        problems.append(f"the report's rows: {list(table)}")
        return
    if re.search(r"<(link|script)[^>]+(src|href)=", page) or "http" in page.replace("http-equiv", ""):
        problems.append("the report needs a file or an address beside it")
    for needed in ["<html lang=\"zh-Hant\">", "@media print", "addEventListener('click'", "亂數種子 7",
                   "範例程式 <code>範例.tlv</code>", "<li>共 <b>14</b></li>", "<li>和範例相同 <b>5</b></li>"]:
        if needed not in page:
            problems.append(f"the report lacks {needed}")

    endings = {name: cell_texts(row)[1] for name, row in table.items()}
    for name, words in {"01_王小明.txt": ["完成"], "02_李小華.tlv": ["第", "10", "行出錯"],
                        "03_張小強.tlv": ["超過時間"], "05_林志豪.tlv": ["超過步數"]}.items():
        if endings[name] != words:
            problems.append(f"{name}: ending {endings[name]}")
    # The fault: its line as written, the exact message, and the explanation.
    fault = table["02_李小華.tlv"]
    if "畫圓 100, 100, 300, 300, &quot;紅色&quot;, &quot;黃色&quot;, &quot;粗&quot;" not in fault or \
            not re.search(r'class="explain">[^<]*「粗」', fault):
        problems.append(f"02: the fault's line or explanation missing:\n{fault}")
    warnings = re.findall(r"<li>第 (\d+) 行：", table["10_謝宜君.tlv"])
    if warnings != ["4", "5"]:
        problems.append(f"10: warnings on lines {warnings}")
    # 找不到變數 is a message of the language, explained though the run went on.
    if "找不到變數 年紀" not in table["10_謝宜君.tlv"]:
        problems.append("10: the message of the unknown variable is not told")
    # The same seed: the pupil's first die is the model's.
    sides = re.search(r"你擲到 (\d) 點和 (\d) 點</td><td>顯示：你擲到 (\d) 點</td>", table["06_黃小翔.tlv"])
    if not sides or sides.group(1) != sides.group(3):
        problems.append(f"06: the dice side by side: {sides and sides.groups()}")
    # Answers in Big5, and a cancelled question.
    if "你好, 陳小美!" not in table["04_陳小美.txt"] or "你好, !" not in table["08_周杰.tlv"]:
        problems.append("04 or 08: the answers were not given as written")
    # A picture for every run that drew, none for a blank one.
    for name, row in table.items():
        pictures = re.findall(r'src="data:image/png;base64,([^"]+)"', row)
        blank = name in ("05_林志豪.tlv", "14_蔡小安.txt")
        if blank != ("（空白）" in row) or (not blank and not pictures):
            problems.append(f"{name}: picture {len(pictures)}, blank {blank}")
        for picture in pictures:
            if not base64.b64decode(picture).startswith(b"\x89PNG"):
                problems.append(f"{name}: a picture that is no PNG")
    if "範例的畫面" not in table["07_吳佳穎.tlv"]:
        problems.append("07: the model's picture is not beside the pupil's")


def check_mistakes(run, lesson, problems):
    with tempfile.TemporaryDirectory() as empty:
        for args, said in [([empty], "裡沒有程式"), ([str(lesson / "no_such_folder")], "找不到全班的資料夾"),
                           ([str(lesson), "--model", str(lesson / "no_such_model.tlv")], "範例程式：讀不到"),
                           ([str(lesson), "--report", str(lesson / "no_such_folder" / "r.html")], "報告要存的資料夾"),
                           ([str(lesson), str(lesson / "01_王小明.txt")], "不用再寫程式的檔名")]:
            status, out, err = class_run(run, *args)
            if status != 2 or said not in err or out:
                problems.append(f"--class {' '.join(args)}: status {status}, {out}{err}")
    proc = subprocess.run([run, "--model", "m.tlv", str(lesson / "01_王小明.txt")], capture_output=True)
    if proc.returncode != 2 or "--model 只能和 --class 一起用" not in proc.stderr.decode():
        problems.append(f"--model without --class: status {proc.returncode}")


def main(run, class_dir):
    class_dir = pathlib.Path(class_dir).resolve()
    lesson = class_dir / "lesson"
    before = listing(lesson)
    problems = []
    with tempfile.TemporaryDirectory() as out_dir:
        report = pathlib.Path(out_dir) / "報告.html"
        common = ["--answers", str(class_dir / "答案.answers"), "--timeout", "1", "--max-steps", "100000",
                  "--seed", SEED]
        status, out, err = class_run(run, str(lesson), "--model", str(class_dir / "範例.tlv"),
                                     "--report", str(report), *common)
        check_lines(out, err, status, lesson, problems)
        page = report.read_text("utf-8") if report.exists() else ""
        if page:
            check_report(page, problems)
        else:
            problems.append("no report written")

        # Again without the model, with the same seed: the same dice; and a file
        # that holds no program, told on its line.
        copy = pathlib.Path(out_dir) / "copy"
        shutil.copytree(lesson, copy)
        (copy / "15_壞掉.rtf").write_bytes(bytes(range(256)) * 4)
        status, out, err = class_run(run, str(copy), "--report", str(report), *common)
        lines = out.splitlines()
        if status != 0 or lines[0] != "01_王小明.txt：完成；0 個提醒" or \
                not re.fullmatch(r"15_壞掉\.rtf：讀不到（不能執行 .*15_壞掉\.rtf：.*）", lines[-2]) or \
                "超過步數 1 個，讀不到 1 個；有提醒的 1 個" not in lines[-1]:
            problems.append(f"without the model: status {status}\n{out}{err}")
        again = rows(report.read_text("utf-8")) if report.exists() else {}
        dice = re.search(r"你擲到 \d 點和 \d 點", again.get("06_黃小翔.tlv", ""))
        if not dice or dice.group(0) not in rows(page).get("06_黃小翔.tlv", ""):
            problems.append("the same seed gave other dice")
        if "讀不到程式" not in again.get("15_壞掉.rtf", ""):
            problems.append("the report does not tell the file that holds no program")
    if listing(lesson) != before:
        problems.append("the class folder changed: a run worked in it")
    check_mistakes(run, lesson, problems)

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
