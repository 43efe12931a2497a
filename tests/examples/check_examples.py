#!/usr/bin/env python3
"""Checks the example programs that ship to learners (examples/*.rtf).

    check_examples.py run TOLVIK_RUN EXAMPLE.rtf ANSWERS
        Runs one example with tolvik-run in a copy of the examples folder (so the
        files it saves land there), answering its questions from ANSWERS (one a
        line; a missing file means no answers; lines starting with "#" are
        comments). The run must end normally, with no fault and none of the
        interpreter's own complaints (unknown variable, missing subroutine,
        return without a call), every media file it plays must exist, and every
        answer must have been asked for, unless a comment says "# random": then
        the program may end before it has asked them all (a guess that the
        computer's random number makes right at once).

    check_examples.py coverage SOURCE_TREE
        The examples come in two sets: the Chinese ones, and the English ones
        (their file names are English, like 01_Hello.rtf). Together the examples
        of each set use every statement (as a line's first word), the subroutine
        header and the "or"/"and" words, and every function (as NAME(...)), in
        any of its spellings, as the interpreter's tables in src/interpreter list
        them; the English ones use only the English spellings. Each example is an
        RTF document whose text is its source in tools/example_sources/NAME.tlv,
        written in Big5 characters.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TIME_LIMIT_SECONDS = 90  # only a guard against an example that never ends
QUESTIONS = ("input:", "ask:", "choose:", "key:", "mouse:")
COMPLAINTS = ("你的程式發生了錯誤", "您的程式發生了錯誤", "找不到副程式")


def rtf_text(path):
    """The program text of an RTF example, read by the test programs' own reader."""
    sys.dont_write_bytecode = True  # leave no cache in the source tree
    sys.path.insert(0, os.path.join(HERE, "..", "programs"))
    import run_program
    return run_program.rtf_text(open(path, "rb").read())


def run(runner, example, answers_file):
    lines = open(answers_file, encoding="utf-8").read().splitlines() if os.path.exists(answers_file) else []
    answers = [line for line in lines if not line.startswith("#")]
    random_run = any(line.startswith("# random") for line in lines)
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        workdir = os.path.join(folder, "examples")
        shutil.copytree(os.path.dirname(os.path.abspath(example)), workdir)
        with open(os.path.join(folder, "answers"), "w", encoding="utf-8") as f:
            f.write("".join(a + "\n" for a in answers))
        command = [runner, "--transcript", "--workdir", workdir, "--answers", os.path.join(folder, "answers"),
                   "--max-steps", "5000000", os.path.join(workdir, os.path.basename(example))]
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, timeout=TIME_LIMIT_SECONDS)
        transcript = done.stdout.decode("utf-8", "replace").splitlines()
        if done.returncode != 0:
            problems.append(f"exit status {done.returncode}")
        if not transcript or transcript[-1] != "end":
            problems.append("the run did not come to its end")
        for line in transcript:
            if line.startswith("fault:") or (line.startswith("show:") and any(c in line for c in COMPLAINTS)):
                problems.append(line)
            if line.startswith("media: ") and not os.path.isfile(line[len("media: "):]):
                problems.append("no such media file: " + line)
        asked = sum(line.startswith(QUESTIONS) for line in transcript)
        if asked < len(answers) and not random_run:
            problems.append(f"{len(answers)} answers prepared, but only {asked} questions asked")
    if problems:
        print("command:", " ".join(command))
        print("\n".join(problems))
        print("--- transcript\n" + "\n".join(transcript[-40:]))
        print("--- stderr\n" + done.stderr.decode("utf-8", "replace"))
        return 1
    return 0


def quoted_lists(text):
    return [l for l in re.findall(r'"((?:[^"\\]|\\.)*)"', text)]


def language_words(tree):
    """(statement lists, other word lists, function lists), each list its spellings."""
    core = os.path.join(tree, "src", "interpreter")
    table = open(os.path.join(core, "statements.h"), encoding="utf-8").read()
    # The lines of TOLVIK_STATEMENTS; the assignment has no list.
    statements = [l for l in re.findall(r'X\(\w+, "([^"]*)", \w+\)', table) if l]
    keywords = open(os.path.join(core, "keywords.h"), encoding="utf-8").read()
    others = [re.search(r'%s = "([^"]*)"' % name, keywords).group(1) for name in ("kSubHeader", "kOr", "kAnd")]
    functions_cpp = open(os.path.join(tree, "src/interpreter/functions.cpp"), encoding="utf-8").read()
    start = functions_cpp.index("kLists[kFunctionCount]")
    functions = quoted_lists(functions_cpp[start:functions_cpp.index("};", start)])
    split = lambda lists: [l.split() for l in lists]
    return split(statements), split(others), split(functions)


WORD_END = " +-*/^<>=,(＋－×÷＝"


def first_word(line):
    line = line.lstrip(" \u3000")
    if line[:1] and line[0] in "+-*/^<>=,＋－×÷＝":
        return line[0]
    word = ""
    for c in line:
        if c in WORD_END:
            break
        word += c
    return word


def is_english(name):
    """Whether an example belongs to the English set: its file name is English."""
    return name.isascii()


def english_spelling(word):
    return word[:1].isascii() and word[:1].isalpha()


def coverage(tree):
    problems = []
    examples_dir = os.path.join(tree, "examples")
    sources_dir = os.path.join(tree, "tools", "example_sources")
    examples = sorted(f for f in os.listdir(examples_dir) if f.endswith(".rtf"))
    sources = sorted(f for f in os.listdir(sources_dir) if f.endswith(".tlv"))
    if [f[:-4] for f in examples] != [f[:-4] for f in sources]:
        problems.append(f"examples {examples} and sources {sources} differ")
    texts = {}
    for name in examples:
        path = os.path.join(examples_dir, name)
        if not open(path, "rb").read(5) == b"{\\rtf":
            problems.append(f"{name} is no RTF document")
            continue
        text = rtf_text(path).rstrip("\n")
        source_path = os.path.join(sources_dir, name[:-4] + ".tlv")
        if os.path.exists(source_path):
            source = open(source_path, encoding="utf-8").read().rstrip("\n")
            if text != source:
                problems.append(f"{name} is not its source {source_path}: regenerate it (target example_rtfs)")
            try:
                source.encode("cp950")
            except UnicodeEncodeError as e:
                problems.append(f"{source_path} holds a character that Big5 lacks: {e.object[e.start:e.end]!r}")
        texts[name] = text.splitlines()

    statements, others, functions = language_words(tree)
    if len(statements) != 33 or len(functions) != 29:
        problems.append(f"read {len(statements)} statements and {len(functions)} functions from the interpreter")
    for english, label in ((False, "Chinese"), (True, "English")):
        names = [n for n in texts if is_english(n) == english]
        if len(names) < 15:
            problems.append(f"only {len(names)} {label} examples")
        lines = [line for n in names for line in texts[n]]
        problems += [f"{label} examples: {p}" for p in set_coverage(lines, statements, others, functions)]
        if english:
            problems += chinese_words_in(names, texts, statements, others, functions)
    print("\n".join(problems))
    return 1 if problems else 0


def program_lines(lines, comment):
    return [line for line in lines if first_word(line) not in comment and first_word(line) != "/"]


def set_coverage(lines, statements, others, functions):
    """What the lines of one set of examples leave unused."""
    problems = []
    comment = set(statements[0])
    if not any(first_word(line) in comment for line in lines):
        problems.append("no example has a comment line of " + " / ".join(statements[0]))
    lines = program_lines(lines, comment)
    firsts = {first_word(line) for line in lines}
    words = {w for line in lines for w in re.split(r"[ \u3000]+", line.strip())}
    for spellings in statements[1:] + others[:1]:
        if not firsts & set(spellings):
            problems.append("no example uses the statement " + " / ".join(spellings))
    for spellings in others[1:]:
        if not words & set(spellings):
            problems.append("no example uses the word " + " / ".join(spellings))
    calls = "\n".join(lines)
    for spellings in functions:
        if not any(re.search(r"(^|[%s])%s\(" % (re.escape(WORD_END), re.escape(s)), calls, re.M) for s in spellings):
            problems.append("no example calls the function " + " / ".join(spellings))
    return problems


def chinese_words_in(names, texts, statements, others, functions):
    """The Chinese statement, connector and function words in the English examples
    (outside their comments and quoted texts)."""
    problems = []
    chinese_statements = {w for l in statements + others[:1] for w in l if not english_spelling(w)}
    chinese_connectors = {w for l in others[1:] for w in l if not english_spelling(w)}
    chinese_functions = {w for l in functions for w in l if not english_spelling(w)}
    for name in names:
        for number, line in enumerate(texts[name], 1):
            if not program_lines([line], set(statements[0])):
                continue
            outside_quotes = re.sub(r'"[^"]*"', '""', line)
            found = [first_word(line)] if first_word(line) in chinese_statements else []
            found += [w for w in re.split(r"[ \u3000]+", outside_quotes.strip()) if w in chinese_connectors]
            found += [f for f in chinese_functions
                      if re.search(r"(^|[%s])%s\(" % (re.escape(WORD_END), re.escape(f)), outside_quotes)]
            if found:
                problems.append(f"{name} line {number}: the Chinese word {found[0]} in an English example")
    return problems


def main(argv):
    if len(argv) == 5 and argv[1] == "run":
        return run(*argv[2:])
    if len(argv) == 3 and argv[1] == "coverage":
        return coverage(argv[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
