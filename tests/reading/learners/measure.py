#!/usr/bin/env python3
"""Measures what the line reading marks in the learners' programs of this folder.

    measure.py BUILD_DIR [--require-recall PERCENT] [--no-false-alarms] [--verify]

Each NAME.tlv here is a program written the way children write after a first
lesson. Its sidecar NAME.lines lists the lines that do not do what the child
meant, one per row, fields separated by tabs:

    LINE <tab> KIND <tab> what really happens <tab> the line as meant <tab> other lines

The last two fields may be empty or left out. Other lines, comma-separated, are
where a warning also points at this fault: N, a warning on line N catches it (an
if whose end word is misspelt is found at the if); ~N, line N only suffers from
it (a variable that the faulty line failed to set), so a warning there is no
false alarm, but no catch either. Lines not listed run as meant. NAME.answers, when present, holds the answers to
the program's questions (one per line, as tolvik-run --answers reads them).

The script runs `tolvik-run --check` on every program and prints, by kind, the
listed lines and how many of them carry a warning, then the warnings on lines
that are not listed (false alarms), on the shipped examples and on the help
pages' examples. It passes unless a requirement is given:
  --require-recall P   fail when fewer than P % of the listed lines are marked
  --no-false-alarms    fail on any warning on a correct line, an example or a
                       help page's example
  --verify             also run every program as written and with each listed
                       line replaced by its meant form, and fail when the two
                       runs do not differ (the listed line would not be a trap)
"""
import argparse
import hashlib
import html
import os
import re
import subprocess
import sys
import tempfile
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
WARNING = re.compile(r"^(.*):(\d+): (.*)$")
HELP_EXAMPLE = re.compile(r'<pre class="example">(.*?)</pre>', re.S)
MAX_STEPS = "3000"
# Lines of the help pages' examples that show a fault on purpose, by page and text:
# a warning there is right.
HELP_DEMONSTRATIONS = {("Limit", "顯示 8 / 4 / 2"), ("Limit", "顯示 6 / 2 * 3"), ("Limit", "顯示 i"),
                       ("en-Limit", "Show 8 / 4 / 2"), ("en-Limit", "Show 6 / 2 * 3"), ("en-Limit", "Show i")}
CLOCK = re.compile(r"(年|月|日|時|分|秒|[Yy]ear|YEAR|[Mm]onth|MONTH|[Dd]ay|DAY|[Hh]our|HOUR|[Mm]inute|MINUTE|"
                   r"[Ss]econd|SECOND)\(\)")


def read_traps(path):
    """{line: (kind, what, meant or None, catching lines, suffering lines)} from a
    NAME.lines file."""
    traps = {}
    with open(path, encoding="utf-8") as f:
        for number, row in enumerate(f, 1):
            row = row.rstrip("\n")
            if not row.strip() or row.startswith("#"):
                continue
            fields = row.split("\t")
            if len(fields) < 3:
                sys.exit(f"{path}:{number}: needs LINE, KIND and what happens, separated by tabs")
            meant = fields[3] if len(fields) > 3 and fields[3] != "" else None
            others = [o.strip() for o in fields[4].split(",") if o.strip()] if len(fields) > 4 else []
            catching = {int(o) for o in others if not o.startswith("~")}
            suffering = {int(o[1:]) for o in others if o.startswith("~")}
            traps[int(fields[0])] = (fields[1], fields[2], meant, catching, suffering)
    return traps


def check(tolvik_run, paths):
    """{path: {line: [warning texts]}} for the given program files."""
    marks = {p: {} for p in paths}
    if not paths:
        return marks
    result = subprocess.run([tolvik_run, "--check"] + paths, capture_output=True, text=True, encoding="utf-8")
    if result.returncode not in (0, 1):
        sys.exit(f"tolvik-run --check failed ({result.returncode}): {result.stderr}")
    for row in result.stdout.splitlines():
        m = WARNING.match(row)
        if m and m.group(1) in marks:
            marks[m.group(1)].setdefault(int(m.group(2)), []).append(m.group(3))
    return marks


def help_examples(folder):
    """The example programs of the help pages, in Chinese (help/) and in English
    (help/en/, named en-PAGE), written to files in folder."""
    paths = []
    for language, prefix in (("", ""), ("en", "en-")):
        paths += page_examples(os.path.join(SOURCE, "help", language), prefix, folder)
    return paths


def page_examples(pages, prefix, folder):
    paths = []
    for page in sorted(os.listdir(pages)):
        if not page.endswith(".htm"):
            continue
        with open(os.path.join(pages, page), encoding="utf-8") as f:
            text = f.read()
        for i, block in enumerate(HELP_EXAMPLE.findall(text), 1):
            program = html.unescape(re.sub(r"<[^>]+>", "", block))
            path = os.path.join(folder, f"{prefix}{page[:-4]}_{i:02d}.tlv")
            with open(path, "w", encoding="utf-8") as out:
                out.write(program + "\n")
            paths.append(path)
    return paths


def demonstration(path, number):
    """Whether line number of a help example file shows a fault on purpose."""
    page = os.path.basename(path).rsplit("_", 1)[0]
    if not path.endswith(".tlv"):
        return False
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    return (page, lines[number - 1].strip()) in HELP_DEMONSTRATIONS


def run_outcome(tolvik_run, program_text, answers, workdir):
    """A fingerprint of one run: its transcript with the trace, and its picture.
    Random numbers and the clock are replaced by fixed calls of the same shape, so
    that two runs differ only by what their lines do, at any time of day."""
    program_text = re.sub(r"取亂數\(", "長度(", program_text)
    program_text = CLOCK.sub('長度("1234567")', program_text)
    with tempfile.TemporaryDirectory() as tmp:
        program = os.path.join(tmp, "program.tlv")
        picture = os.path.join(tmp, "surface.png")
        with open(program, "w", encoding="utf-8") as f:
            f.write(program_text)
        command = [tolvik_run, "--transcript", "--trace", "--max-steps", MAX_STEPS, "--workdir", workdir,
                   "--surface", picture, program]
        if answers:
            command[1:1] = ["--answers", answers]
        result = subprocess.run(command, capture_output=True, text=True, encoding="utf-8", timeout=60)
        digest = hashlib.sha256()
        digest.update(result.stdout.encode("utf-8"))
        if os.path.exists(picture):
            with open(picture, "rb") as f:
                digest.update(f.read())
        return digest.hexdigest()


def verify(tolvik_run, programs):
    """The listed lines whose meant form runs exactly like the written one."""
    unchanged = []
    for path, traps in programs.items():
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        answers = path[:-4] + ".answers"
        answers = answers if os.path.exists(answers) else None
        workdir = os.path.join(SOURCE, "examples")
        written = run_outcome(tolvik_run, "\n".join(lines), answers, workdir)
        for number, (kind, _, meant, _, _) in sorted(traps.items()):
            if meant is None:
                continue
            changed = list(lines)
            changed[number - 1] = meant
            if run_outcome(tolvik_run, "\n".join(changed), answers, workdir) == written:
                unchanged.append(f"{os.path.basename(path)}:{number} ({kind})")
    return unchanged


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--require-recall", type=float, default=None)
    parser.add_argument("--no-false-alarms", action="store_true")
    parser.add_argument("--verify", action="store_true")
    parser.add_argument("--details", action="store_true", help="list every listed line, marked or not")
    parser.add_argument("--report", action="store_true", help="print the table (always done)")
    args = parser.parse_args()
    tolvik_run = os.path.join(args.build_dir, "bin", "tolvik-run")
    if not os.path.exists(tolvik_run):
        sys.exit(f"no tolvik-run in {args.build_dir}/bin")

    programs = OrderedDict()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".tlv"):
            path = os.path.join(HERE, name)
            sidecar = path[:-4] + ".lines"
            programs[path] = read_traps(sidecar) if os.path.exists(sidecar) else {}
    marks = check(tolvik_run, list(programs))

    by_kind = OrderedDict()
    false_alarms, correct_lines, details = [], 0, []
    for path, traps in programs.items():
        with open(path, encoding="utf-8") as f:
            lines = f.read().rstrip("\n").split("\n")
        line_count = len(lines)
        explained = set(traps)
        for number, (kind, _, _, catching, suffering) in traps.items():
            total, caught = by_kind.get(kind, (0, 0))
            found = any(n in marks[path] for n in {number} | catching)
            by_kind[kind] = (total + 1, caught + (1 if found else 0))
            if args.details:
                details.append(f"{'caught' if found else 'missed'}  {os.path.basename(path)}:{number} {kind}: "
                               f"{lines[number - 1].strip()}")
            explained |= catching | suffering
        correct_lines += line_count - len(explained)
        for number, texts in sorted(marks[path].items()):
            if number not in explained:
                false_alarms.append(f"{os.path.basename(path)}:{number}: {texts[0]}")

    print(f"Learners' programs: {len(programs)}, listed lines: {sum(len(t) for t in programs.values())}, "
          f"correct lines: {correct_lines}")
    print(f"{'kind':<22} {'lines':>6} {'caught':>7} {'recall':>7}")
    all_total = all_caught = 0
    for kind in sorted(by_kind):
        total, caught = by_kind[kind]
        all_total, all_caught = all_total + total, all_caught + caught
        print(f"{kind:<22} {total:>6} {caught:>7} {100.0 * caught / total:>6.0f}%")
    recall = 100.0 * all_caught / all_total if all_total else 100.0
    print(f"{'all':<22} {all_total:>6} {all_caught:>7} {recall:>6.0f}%")
    for row in sorted(details):
        print("  " + row)

    examples = sorted(os.path.join(SOURCE, "examples", n) for n in os.listdir(os.path.join(SOURCE, "examples"))
                      if n.endswith(".rtf"))
    with tempfile.TemporaryDirectory() as tmp:
        helps = help_examples(tmp)
        example_marks = check(tolvik_run, examples)
        help_marks = check(tolvik_run, helps)
        other_alarms = [f"{os.path.basename(p)}:{n}: {t[0]}" for group in (example_marks, help_marks)
                        for p, lines in group.items() for n, t in sorted(lines.items())
                        if not demonstration(p, n)]
    print(f"False alarms on correct lines: {len(false_alarms)}")
    for alarm in false_alarms:
        print("  " + alarm)
    print(f"Warnings on the examples ({len(examples)}) and the help pages' examples ({len(helps)}): "
          f"{len(other_alarms)}")
    for alarm in other_alarms:
        print("  " + alarm)

    failed = False
    if args.verify:
        unchanged = verify(tolvik_run, programs)
        print(f"Listed lines whose meant form runs the same: {len(unchanged)}")
        for line in unchanged:
            print("  " + line)
        failed |= bool(unchanged)
    if args.require_recall is not None and recall < args.require_recall:
        print(f"FAIL: recall {recall:.0f}% is below {args.require_recall:.0f}%")
        failed = True
    if args.no_false_alarms and (false_alarms or other_alarms):
        print("FAIL: warnings on lines that run as meant")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
