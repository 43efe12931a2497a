#!/usr/bin/env python3
"""Checks the four help pages, in Chinese and in English, and runs every example on them.

    run_help_examples.py SOURCE_DIR
        checks the pages in SOURCE_DIR/help (Traditional Chinese) and in
        SOURCE_DIR/help/en (English): they exist, are UTF-8 HTML in their
        language, each has a <nav> bar that links to all four, every link inside
        them leads somewhere and every picture is there, each English page has exactly the ids of its
        Chinese page (the editor's F1 opens either page at the same entry) and
        the same style sheet, and Function.htm names every function name as the
        interpreter's function table in SOURCE_DIR/src/interpreter lists it (each
        spelling in a <code> element); the statement and colour words of
        Command.htm are checked by help_index_tests

    run_help_examples.py SOURCE_DIR --runner TOLVIK_RUN [PAGE.htm ...]
        runs the examples of the pages (all eight when none is named; an
        English page is named en/PAGE.htm)

An example is the text of a <pre class="example"> element (HTML-escaped, no tags
inside). It runs with `tolvik-run --transcript` in a fresh folder that is also its
working folder, and must end with exit status 0, without a fault and without any
of the messages the interpreter shows for a mistake in the program. Fragments
that are not to be run are written as <pre class="sample">; no other <pre> may
appear. A comment right before an example tells more, one item a line:

    <!-- run
    answer: 小明        an answer line, in order: the text typed into an input
                        box ("<cancel>" cancels), 是 or 否, the text of a choice,
                        a key name, a mouse click "X,Y"
    file: 小貓.bmp      a small file the example uses, made in its folder
                        (.bmp, .jpg, .gif, .wav; anything else gets a few bytes)
    show: 你好, 小明    a text the example shows, in order: when any is given,
                        the texts shown must be exactly these
    -->

Questions without an answer get the runner's defaults (Cancel, No, the first
choice, no key, the point 0,0). Failures name the page, the example's number and
line, and its first line; the exit status is 1 when any check failed.
"""
import html.parser
import os
import re
import struct
import subprocess
import sys
import tempfile
import wave

PAGES = ["HelpMain.htm", "Command.htm", "Function.htm", "Limit.htm"]
# Each language's folder inside help/ and the lang of its pages.
LANGUAGES = [("", "zh-Hant"), ("en", "en")]
TIME_LIMIT_SECONDS = 60  # a guard only; every example ends at once
MAX_STEPS = "1000000"
# What the interpreter shows when the program itself is wrong; the run goes on,
# so only the transcript tells. An example may show one only by declaring it.
MISTAKE_MESSAGES = ["你的程式發生了錯誤", "您的程式發生了錯誤", "找不到副程式"]
RUN_KEYS = {"answer", "file", "show"}


# --- Reading the pages.

class Example:
    def __init__(self, page, number, line, text, directives):
        self.page, self.number, self.line, self.text = page, number, line, text
        self.answers, self.files, self.shows = [], [], None
        for key, value in directives:
            if key == "answer":
                self.answers.append(value)
            elif key == "file":
                self.files.append(value.strip())
            elif key == "show":
                self.shows = (self.shows or []) + [value]

    def name(self):
        first = next((l.strip() for l in self.text.splitlines() if l.strip()), "")
        return f"{self.page} example {self.number} (line {self.line}: {first})"


class Page(html.parser.HTMLParser):
    """The parts of a page that the checks look at."""

    def __init__(self, name, text):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.errors = []
        self.lang = None
        self.charset = None
        self.title = ""
        self.ids = set()
        self.hrefs = []
        self.pictures = []     # (line, src) of each <img>
        self.stylesheets = []  # the href of each <link rel="stylesheet">
        self.nav_links = set()  # the pages the <nav> bar leads to
        self.codes = set()
        self.examples = []
        self.samples = 0
        self._pending = None   # the run comment waiting for its example
        self._pre = None       # (class, line, parts) of the <pre> being read
        self._code = None      # the parts of the <code> being read
        self._in_title = False
        self._in_nav = False
        self.feed(text)
        self.close()

    def error(self, message):
        self.errors.append(f"{self.name} line {self.getpos()[0]}: {message}")

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            if a["id"] in self.ids:
                self.error(f'the id "{a["id"]}" is used twice')
            self.ids.add(a["id"])
        if tag == "html":
            self.lang = a.get("lang")
        elif tag == "meta" and "charset" in a:
            self.charset = a["charset"]
        elif tag == "title":
            self._in_title = True
        elif tag == "nav":
            self._in_nav = True
        elif tag == "a" and "href" in a:
            self.hrefs.append((self.getpos()[0], a["href"]))
            if self._in_nav:
                self.nav_links.add(a["href"])
        elif tag == "img" and "src" in a:
            self.pictures.append((self.getpos()[0], a["src"]))
        elif tag == "link" and a.get("rel") == "stylesheet":
            self.stylesheets.append(a.get("href"))
        elif tag == "code":
            self._code = []
        if self._pre is not None:
            self.error(f"<{tag}> inside a <pre>: examples are plain text")
        if tag == "pre":
            kind = a.get("class")
            if kind not in ("example", "sample"):
                self.error(f'<pre class="{kind}">: a <pre> is class="example" or class="sample"')
            self._pre = (kind, self.getpos()[0], [])
        elif self._pending is not None:
            self.error("a run comment must stand right before its example")
            self._pending = None

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False
        elif tag == "nav":
            self._in_nav = False
        elif tag == "code" and self._code is not None:
            code = "".join(self._code).strip()
            self.codes.add(code)
            if len(code) > 2 and code[0] == code[-1] == '"':
                self.codes.add(code[1:-1])  # a quoted word names the word
            self._code = None
        elif tag == "pre" and self._pre is not None:
            kind, line, parts = self._pre
            self._pre = None
            text = "".join(parts)
            if text.startswith("\n"):  # HTML drops the line break right after <pre>
                text = text[1:]
            if kind == "example":
                directives, self._pending = self._pending or [], None
                self.examples.append(Example(self.name, len(self.examples) + 1, line, text, directives))
            else:
                self.samples += 1
                if self._pending is not None:
                    self.error("a run comment before a sample, which is not run")
                    self._pending = None

    def handle_data(self, data):
        if self._in_title:
            self.title += data
        if self._code is not None:
            self._code.append(data)
        if self._pre is not None:
            self._pre[2].append(data)
        elif data.strip() and self._pending is not None:
            self.error("a run comment must stand right before its example")
            self._pending = None

    def handle_comment(self, data):
        body = data.strip()
        if not re.match(r"run\b", body):
            return
        directives = []
        for line in body.splitlines()[1:]:
            if not line.strip():
                continue
            key, sep, value = line.strip().partition(":")
            if not sep or key not in RUN_KEYS:
                self.error(f'"{line.strip()}" in a run comment: the items are {", ".join(sorted(RUN_KEYS))}')
                continue
            directives.append((key, value[1:] if value.startswith(" ") else value))
        self._pending = directives


def read_pages(help_dir, names):
    pages, errors = {}, []
    for name in names:
        path = os.path.join(help_dir, name)
        try:
            with open(path, encoding="utf-8") as f:
                pages[name] = Page(name, f.read())
        except OSError as e:
            errors.append(f"{name}: cannot be read ({e.strerror})")
        except UnicodeDecodeError:
            errors.append(f"{name}: not UTF-8")
    for page in pages.values():
        errors += page.errors
    return pages, errors


# --- The interpreter's word lists.

def literals(source_path, start, end):
    """The string literals of the C++ source between the two markers."""
    with open(source_path, encoding="utf-8") as f:
        text = f.read()
    begin = text.index(start)
    region = text[begin:text.index(end, begin)]
    return re.findall(r'"((?:[^"\\]|\\.)*)"', region)


def spellings(lists):
    return sorted({word for l in lists for word in l.split()})


def interpreter_words(source_dir):
    core = os.path.join(source_dir, "src", "interpreter")
    functions = literals(os.path.join(core, "functions.cpp"), "kLists[kFunctionCount]", "};")
    return {"Function.htm": [("function name", functions, 29)]}


# --- The checks of the pages.

def check_folder(help_dir, lang):
    """The pages of one language's folder and the problems found in them alone."""
    pages, errors = read_pages(help_dir, PAGES)
    for name, page in pages.items():
        if page.lang != lang:
            errors.append(f'{name}: <html lang="{lang}"> expected, found {page.lang!r}')
        if (page.charset or "").lower() != "utf-8":
            errors.append(f'{name}: <meta charset="utf-8"> expected')
        if not page.title.strip():
            errors.append(f"{name}: no <title>")
        if not page.examples:
            errors.append(f"{name}: no example")
        for other in PAGES:
            if other not in page.nav_links:
                errors.append(f"{name}: the <nav> bar has no link to {other}")
        for line, href in page.hrefs:
            if re.match(r"[a-z]+:", href):
                continue  # an outside address
            file, _, anchor = href.partition("#")
            target = pages.get(file or name)
            if target is None:
                errors.append(f"{name} line {line}: the link {href} leads to no help page")
            elif anchor and anchor not in target.ids:
                errors.append(f"{name} line {line}: the link {href} leads to no id")
        for line, src in page.pictures:
            if not os.path.isfile(os.path.join(help_dir, src)):
                errors.append(f"{name} line {line}: the picture {src} is not there")
    return pages, errors


def same_entries(chinese, english, folder):
    """Each English page holds exactly the ids of its Chinese page."""
    errors = []
    for name in PAGES:
        if name in chinese and name in english:
            for missing in sorted(chinese[name].ids - english[name].ids):
                errors.append(f"{folder}/{name}: no id {missing}, which {name} has")
            for extra in sorted(english[name].ids - chinese[name].ids):
                errors.append(f"{folder}/{name}: the id {extra} is not in {name}")
    return errors


def check_pages(source_dir):
    help_dir = os.path.join(source_dir, "help")
    errors, by_language = [], {}
    for folder, lang in LANGUAGES:
        pages, problems = check_folder(os.path.join(help_dir, folder), lang)
        by_language[folder] = pages
        errors += [f"{folder}/{p}" if folder else p for p in problems]
    for folder, _ in LANGUAGES[1:]:
        errors += same_entries(by_language[""], by_language[folder], folder)
    # One style sheet for every language's pages, which link it by their folder.
    if not os.path.isfile(os.path.join(help_dir, "help.css")):
        errors.append("help.css is missing")
    for folder, _ in LANGUAGES:
        sheet = "help.css" if not folder else "../help.css"
        for name, page in by_language[folder].items():
            if sheet not in page.stylesheets:
                errors.append(f"{folder or '.'}/{name}: the page does not link {sheet}")
    for name, tables in interpreter_words(source_dir).items():
        for folder, _ in LANGUAGES:
            page = by_language[folder].get(name)
            if page is None:
                continue
            for what, lists, count in tables:
                if len(lists) < count:
                    errors.append(f"only {len(lists)} lists of {what}s found in the sources; the parsing needs a look")
                for word in spellings(lists):
                    if word not in page.codes:
                        errors.append(f"{os.path.join(folder, name)}: the {what} {word} is not named in a <code>")
    return errors


# --- Running the examples.

def bmp_file(width=64, height=48):
    row = (width * 3 + 3) // 4 * 4
    pixels = b"".join(
        b"".join(bytes(((x * 4) % 256, (y * 5) % 256, 200)) for x in range(width)) + bytes(row - width * 3)
        for y in range(height))
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def jpeg_file():
    """An 8x8 grey baseline JPEG: one block whose coefficients are all zero."""
    data = b"\xff\xd8"
    data += b"\xff\xdb" + struct.pack(">H", 67) + b"\x00" + b"\x01" * 64
    data += b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, 8, 8, 1) + b"\x01\x11\x00"
    for table_class in (0x00, 0x10):  # one code "0": DC difference 0, end of block
        data += b"\xff\xc4" + struct.pack(">H", 20) + bytes([table_class, 1]) + bytes(15) + b"\x00"
    data += b"\xff\xda" + struct.pack(">H", 8) + b"\x01\x01\x00\x00\x3f\x00"
    return data + b"\x3f" + b"\xff\xd9"


def gif_file():
    """A 1x1 GIF whose one pixel is transparent."""
    return bytes.fromhex("474946383961010001008000" "00ffffff000000"
                         "21f90401000000002c00000000010001000002024401003b")


def make_file(path):
    extension = os.path.splitext(path)[1].lower()
    if extension == ".wav":
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(1)
            w.setframerate(8000)
            w.writeframes(b"\x80" * 800)
        return
    content = {".bmp": bmp_file, ".jpg": jpeg_file, ".gif": gif_file}.get(extension, lambda: b"Tolvik")()
    with open(path, "wb") as f:
        f.write(content)


def run_example(runner, example):
    """The problems of one run of the example; none when it ran as it should."""
    with tempfile.TemporaryDirectory(prefix="tolvik-help-") as folder:
        program = os.path.join(folder, "example.tlv")
        with open(program, "w", encoding="utf-8") as f:
            f.write(example.text)
        answers = os.path.join(folder, "answers.txt")
        with open(answers, "w", encoding="utf-8") as f:
            f.write("".join(a + "\n" for a in example.answers))
        for name in example.files:
            make_file(os.path.join(folder, name))
        command = [runner, "--transcript", "--answers", answers, "--workdir", folder,
                   "--max-steps", MAX_STEPS, program]
        try:
            done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=TIME_LIMIT_SECONDS)
        except subprocess.TimeoutExpired:
            return [f"still running after {TIME_LIMIT_SECONDS} s"]
    out = done.stdout.decode("utf-8", "replace")
    err = done.stderr.decode("utf-8", "replace").strip()
    transcript = out.splitlines()
    problems = []
    if done.returncode != 0:
        problems.append(f"exit status {done.returncode}" + (f" ({err})" if err else ""))
    problems += [line for line in transcript if line.startswith("fault:")]
    shown = [line[len("show: "):] if line.startswith("show: ") else "" for line in transcript
             if line.startswith("show:")]
    if example.shows is not None:
        if [s.rstrip() for s in shown] != [s.rstrip() for s in example.shows]:
            problems.append("shows " + repr(shown) + ", the page says " + repr(example.shows))
    else:
        problems += [f"shows the mistake message: {s}" for s in shown
                     if any(m in s for m in MISTAKE_MESSAGES)]
    if problems:
        problems.append("transcript:\n      " + "\n      ".join(transcript))
    return problems


def run_examples(source_dir, runner, names):
    errors, count = [], 0
    for folder, _ in LANGUAGES:
        prefix = folder + "/" if folder else ""
        wanted = [n[len(prefix):] for n in names if n.startswith(prefix) and "/" not in n[len(prefix):]]
        pages, problems = read_pages(os.path.join(source_dir, "help", folder), wanted)
        errors += [prefix + p for p in problems]
        for name in wanted:
            if name not in pages:
                continue
            if not pages[name].examples:
                errors.append(f"{prefix}{name}: no example found")
            for example in pages[name].examples:
                count += 1
                example.page = prefix + name
                problems = run_example(runner, example)
                if problems:
                    errors.append(example.name() + ":\n    " + "\n    ".join(problems))
    if not errors:
        print(f"{count} examples ran as the pages say")
    return errors


def main(argv):
    args = argv[1:]
    if not args or args[0].startswith("-"):
        print(__doc__)
        return 2
    source_dir, rest = args[0], args[1:]
    if rest and rest[0] == "--runner" and len(rest) >= 2:
        every = [(folder + "/" if folder else "") + page for folder, _ in LANGUAGES for page in PAGES]
        names = rest[2:] or every
        unknown = [n for n in names if n not in every]
        if unknown:
            print("not a help page: " + ", ".join(unknown))
            return 2
        errors = run_examples(source_dir, rest[1], names)
    elif not rest:
        errors = check_pages(source_dir)
    else:
        print(__doc__)
        return 2
    for e in errors:
        print("FAIL " + e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
