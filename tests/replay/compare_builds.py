#!/usr/bin/env python3
"""Runs two builds of tolvik-run on the same programs and names every program
whose run differs between them.

    compare_builds.py OLD_RUN NEW_RUN [--seeds 101,102,... | 101-105] [--programs N]
                      [--fuzz-corpus DIR ...] [--only REGEX] [--jobs N]
                      [--keep DIR] [--cache DIR | --no-cache]

A run is held to every byte: the exit status, the transcript (standard output),
standard error, the picture file (compared byte for byte; its pixels are told
apart too), and every file the program saved in its working folder. The paths
of the run's temporary folders are written as WORKDIR, PROGRAM and FOLDER, as
replay.py writes them.

The programs:
  replay/...     every program of the replay corpus, run exactly as replay.py
                 runs it (generated/, stress/, examples/, programs/), and the
                 RTF program tests (tests/programs/*.rtf) run the same way
  examples/...   every shipped example (examples/*.rtf) run whole, answered from
                 tests/examples/NAME.answers, with its picture
  seedN/...      fresh programs written by generate.py with each --seeds seed
                 (--programs of them, by default as many as the corpus has)
  fuzz/...       with --fuzz-corpus, every file of a libFuzzer corpus folder of
                 fuzz_interpreter, run as that target runs it: the bytes before
                 the first NUL are the program, the lines after it the answers,
                 at most 2000 lines executed (and 20 seconds)

Every run gets the same random numbers (--seed 1, unless the program's own
options say otherwise) and, where libfaketime is installed, the same clock:
a frozen local time, 2024-03-05 14:07:09 (the monotonic clock, which time
limits use, runs on). A program the old build does not run the same way twice
(its clock without libfaketime, a run ended by a time limit) is named as
unsteady and not counted as a difference, as is one that neither build
finishes within 90 seconds. Programs that draw nothing (the generated ones)
are not given a picture: writing one costs more than the run.

The runs of a build are kept in a cache (by the build's bytes and everything
the run is given), so a second comparison with the same old build runs only
the new one, and an unchanged new build runs nothing. The records of each
differing program (NAME.old, NAME.new) are written to --keep (default: a
compare_builds folder in the temporary folder), with its run laid out in
NAME.run/ and the command that runs it there in NAME.command.

The exit status is 1 when any program differs, 2 when the command is wrong.
"""
import argparse
import concurrent.futures
import glob
import hashlib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # leave no cache in the source tree
sys.path.insert(0, HERE)
import generate  # noqa: E402
import replay  # noqa: E402

ROOT = replay.ROOT
RECORD_VERSION = b"compare_builds record 1\n"  # change when a record's form changes
RANDOM_SEED = "1"
FROZEN_TIME = "2024-03-05 14:07:09"
FAKETIME_LIBRARIES = ["/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"] + \
    sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
WHOLE_EXAMPLE_STEPS = "5000000"  # as the examples' own test runs them
FUZZ_OPTIONS = ["--transcript", "--max-steps", "2000", "--timeout", "20"]
# Each run's folder is made in memory where it can be: on a disk, making and
# removing the thousands of folders takes longer than the runs.
SCRATCH = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
GUARD_SECONDS = 90  # a run still going then is killed (and never cached)
CACHE_BUILDS_KEPT = 8  # the cache keeps the runs of this many builds, the latest used


class Case:
    """One program and how it is run: lay_out(folder) makes its files in an empty
    folder and gives (options, program, workdir)."""

    def __init__(self, name, lay_out, kept_files=()):
        self.name, self.lay_out, self.kept_files = name, lay_out, kept_files


# ---- the programs -----------------------------------------------------------

def with_seed(options):
    return options[:1] + ["--seed", RANDOM_SEED] + options[1:]


def replay_case(name, program, expected, picture=True, more=()):
    """A program run as replay.py runs it (with a picture unless it draws nothing)."""
    def lay_out(folder):
        options, prog, workdir = replay.prepare((program, expected), folder)
        options = with_seed(options) + list(more)
        if picture and "--surface" not in options:
            options += ["--surface", os.path.join(folder, "out.png")]
        return options, prog, workdir
    base = expected[:-len(".expected")]
    return Case(name, lay_out, [program] + [base + e for e in (".answers", ".args") if os.path.exists(base + e)])


def replay_cases():
    found = []
    for program, expected in replay.cases([os.path.join(HERE, f) for f in replay.FOLDERS]):
        folder = os.path.basename(os.path.dirname(expected))
        name = "replay/%s/%s" % (folder, os.path.splitext(os.path.basename(program))[0])
        found.append(replay_case(name, program, expected, picture=folder != "generated"))
    for program in sorted(glob.glob(os.path.join(ROOT, "tests", "programs", "*.rtf"))):
        name = os.path.splitext(os.path.basename(program))[0]
        found.append(replay_case("replay/programs/" + name, program,
                                 os.path.join(HERE, "programs", name + ".expected")))
    return found


def example_cases():
    """Every shipped example, run to its end (the replay corpus stops each at 5000 lines)."""
    found = []
    for program in sorted(glob.glob(os.path.join(ROOT, "examples", "*.rtf"))):
        name = os.path.splitext(os.path.basename(program))[0]
        found.append(replay_case("examples/" + name, program, os.path.join(HERE, "examples", name + ".expected"),
                                 more=["--max-steps", WHOLE_EXAMPLE_STEPS]))
    return found


def generated_cases(seeds, count, into):
    found = []
    for seed in seeds:
        out = os.path.join(into, "seed%d" % seed)
        generate.write_programs(out, seed, count)
        for program in sorted(glob.glob(os.path.join(out, "*.tlv"))):
            name = os.path.splitext(os.path.basename(program))[0]
            found.append(replay_case("seed%d/%s" % (seed, name), program, os.path.join(out, name + ".expected"),
                                     picture=False))
    return found


def fuzz_case(name, path):
    def lay_out(folder):
        data = open(path, "rb").read()
        program, _, answers = data.partition(b"\0")
        workdir = os.path.join(folder, "work")
        os.mkdir(workdir)
        with open(os.path.join(folder, "program.tlv"), "wb") as f:
            f.write(program)
        with open(os.path.join(folder, "answers"), "wb") as f:
            f.write(answers)
        options = with_seed(FUZZ_OPTIONS) + ["--answers", os.path.join(folder, "answers"),
                                             "--surface", os.path.join(folder, "out.png")]
        return options, os.path.join(folder, "program.tlv"), workdir
    return Case(name, lay_out, [path])


def fuzz_cases(folders):
    found = []
    for folder in folders:
        label = os.path.basename(os.path.normpath(folder))
        for path in sorted(glob.glob(os.path.join(folder, "**", "*"), recursive=True)):
            if os.path.isfile(path):
                found.append(fuzz_case("fuzz/%s/%s" % (label, os.path.relpath(path, folder)), path))
    return found


# ---- one run ----------------------------------------------------------------

def clock_settings():
    """What every run's environment sets: the clock frozen where libfaketime is
    installed; and the library, or None."""
    settings = {"TZ": "UTC"}
    library = next((p for p in FAKETIME_LIBRARIES if os.path.exists(p)), None)
    if library:
        settings.update(LD_PRELOAD=library, FAKETIME=FROZEN_TIME, DONT_FAKE_MONOTONIC="1")
    return settings, library


def file_digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def folder_state(folder):
    """{relative path: (size, mtime)} of every file under folder."""
    state = {}
    for top, _, names in os.walk(folder):
        for n in names:
            p = os.path.join(top, n)
            st = os.stat(p)
            state[os.path.relpath(p, folder)] = (st.st_size, st.st_mtime_ns)
    return state


def case_key(case, env_note):
    """What a run's result may depend on besides the build: the clock, the options
    and every file it is given (by its name and bytes: the folders they lie in are
    named in no record)."""
    with tempfile.TemporaryDirectory(prefix="compare-", dir=SCRATCH) as folder:
        options, program, _ = case.lay_out(folder)
        return folder_key(env_note, options, program, folder)


def folder_key(env_note, options, program, folder):
    h = hashlib.sha256(RECORD_VERSION + env_note.encode())
    for o in options + [program]:
        if os.path.isfile(o):
            h.update(b"\0file " + os.path.basename(o).encode() + file_digest(o).encode())
        else:
            h.update(b"\0" + o.replace(folder, "FOLDER").encode())
    for top, dirs, names in os.walk(folder):
        dirs.sort()
        for n in sorted(names):
            p = os.path.join(top, n)
            h.update(b"\0" + os.path.relpath(p, folder).encode() + file_digest(p).encode())
    return h.hexdigest()


UNFINISHED = (b"killed:", b"not started:")  # the records of runs that did not end


def run_once(runner, case, env):
    """The record of one run: exit status, output, error, picture and saved files."""
    with tempfile.TemporaryDirectory(prefix="compare-", dir=SCRATCH) as folder:
        options, program, workdir = case.lay_out(folder)
        before = folder_state(workdir)
        command = [runner] + options + ["--workdir", workdir, program]
        try:
            done = subprocess.run(command, cwd=folder, capture_output=True, timeout=GUARD_SECONDS,
                                  stdin=subprocess.DEVNULL, env=env)
        except subprocess.TimeoutExpired:
            return b"killed: still running after %d seconds\n" % GUARD_SECONDS, False
        except OSError as e:  # a build being written again while it is compared, say
            return b"not started: %s\n" % str(e).encode(), False
        replace = lambda out: (out.replace(program.encode(), b"PROGRAM").replace(workdir.encode(), b"WORKDIR")
                               .replace(folder.encode(), b"FOLDER"))
        stdout, stderr = replace(done.stdout), replace(done.stderr)
        record = b"exit %d\nstdout %d\n" % (done.returncode, len(stdout)) + stdout + \
            b"stderr %d\n" % len(stderr) + stderr
        picture = os.path.join(folder, "out.png")
        if os.path.exists(picture):
            try:
                pixels = replay.png_digest(picture)
            except Exception as e:  # a picture the digest cannot read is compared by its bytes alone
                pixels = "unreadable (%s)" % type(e).__name__
            record += b"picture pixels %s\npicture bytes %s\n" % (pixels.encode(), file_digest(picture).encode())
        after = folder_state(workdir)
        for rel in sorted(after):
            if before.get(rel) != after[rel]:
                record += b"saved %s %s\n" % (rel.encode(), file_digest(os.path.join(workdir, rel)).encode())
        return record, True


class Runner:
    """A build of tolvik-run with its cache of runs."""

    def __init__(self, path, cache_root, env):
        self.path, self.env = path, env
        # The runner and the parts it loads (the drawing surface) from lib/tolvik beside its folder.
        parts = sorted(glob.glob(os.path.join(os.path.dirname(path), "..", "lib", "tolvik", "*.so")))
        self.digest = hashlib.sha256("".join(file_digest(p) for p in [path] + parts).encode()).hexdigest()
        self.cache = os.path.join(cache_root, self.digest[:24]) if cache_root else None
        if self.cache:
            os.makedirs(self.cache, exist_ok=True)
            os.utime(self.cache)
        self.runs = self.cached = 0
        self.lock = threading.Lock()

    def count(self, cached):
        with self.lock:
            if cached:
                self.cached += 1
            else:
                self.runs += 1

    def fault(self):
        """Why the runner cannot draw a plain program's picture, or None."""
        with tempfile.TemporaryDirectory(prefix="compare-") as folder:
            program, picture = os.path.join(folder, "p.tlv"), os.path.join(folder, "p.png")
            with open(program, "w", encoding="utf-8") as f:
                f.write("顯示 1\n")
            try:
                done = subprocess.run([self.path, "--transcript", "--surface", picture, program], capture_output=True,
                                      timeout=GUARD_SECONDS, stdin=subprocess.DEVNULL, env=self.env)
            except (OSError, subprocess.TimeoutExpired) as e:
                return str(e)
            if done.returncode != 0 or not os.path.exists(picture):
                return "exit status %d: %s" % (done.returncode, done.stderr.decode("utf-8", "replace").strip())
        return None

    def record(self, case, key=None):
        """The record of a run of the case: from the cache under the case's key,
        or made (and kept there); without a key always made."""
        if self.cache and key:
            path = os.path.join(self.cache, key)
            if os.path.exists(path):
                self.count(cached=True)
                with open(path, "rb") as f:
                    return f.read()
        self.count(cached=False)
        record, complete = run_once(self.path, case, self.env)
        if self.cache and key and complete:
            with tempfile.NamedTemporaryFile(dir=self.cache, delete=False) as f:
                f.write(record)
            os.replace(f.name, os.path.join(self.cache, key))
        return record


def prune_cache(cache_root):
    builds = sorted(glob.glob(os.path.join(cache_root, "*")), key=os.path.getmtime, reverse=True)
    for old in builds[CACHE_BUILDS_KEPT:]:
        shutil.rmtree(old, ignore_errors=True)


# ---- comparing --------------------------------------------------------------

def sections(record):
    """The record as (part, line) pairs: exit, transcript lines, error lines, the rest."""
    out, rest = [], record
    m = re.match(rb"exit (-?\d+)\nstdout (\d+)\n", rest)
    if not m:
        return [("run", line) for line in record.split(b"\n")]
    out.append(("exit status", m.group(1)))
    rest = rest[m.end():]
    n = int(m.group(2))
    out += [("transcript line %d" % (i + 1), line) for i, line in enumerate(rest[:n].split(b"\n"))]
    rest = rest[n:]
    m = re.match(rb"stderr (\d+)\n", rest)
    n = int(m.group(1))
    rest = rest[m.end():]
    out += [("stderr line %d" % (i + 1), line) for i, line in enumerate(rest[:n].split(b"\n"))]
    for line in rest[n:].split(b"\n"):
        if line:
            words = line.split(b" ")
            label = b" ".join(words[:-1]).decode("utf-8", "backslashreplace")
            out.append((label, words[-1]))
    return out


def first_difference(old, new):
    a, b = sections(old), sections(new)
    text = lambda line: line.decode("utf-8", "backslashreplace")
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else ("(nothing)", b"")
        y = b[i] if i < len(b) else ("(nothing)", b"")
        if x != y:
            if x[0] == y[0]:
                return "%s\n    old: %s\n    new: %s" % (x[0], text(x[1]), text(y[1]))
            return "old has %s: %s\n    new has %s: %s" % (x[0], text(x[1]), y[0], text(y[1]))
    return "the records differ"


def compare(case, old, new, env_note):
    """(verdict, note, old record, new record); the verdict is identical, differs
    or unsteady. Records that differ are made again, without the cache, to tell
    a difference of the builds from a program that runs two ways."""
    key = case_key(case, env_note) if old.cache else None
    a, b = old.record(case, key), new.record(case, key)
    if a == b and a.startswith(UNFINISHED):
        return "unsteady", "neither build ran it: " + a.decode("utf-8", "replace").strip(), a, b
    if a == b:
        return "identical", None, a, b
    a2, b2 = old.record(case), new.record(case)
    if a2 != a:
        return "unsteady", "the old build ran it two ways: " + first_difference(a, a2), a, b
    note = first_difference(a, b)
    if b2 != b:
        note += "\n    (and the new build does not run it the same way twice)"
    return "differs", note, a, b


def keep(keep_dir, case, old_record, new_record, settings):
    """The records of a differing program (NAME.old, NAME.new), and its run laid
    out in NAME.run/ with the command that runs it there (NAME.command)."""
    base = os.path.join(keep_dir, case.name.replace("/", "__"))
    for suffix, record in ((".old", old_record), (".new", new_record)):
        with open(base + suffix, "wb") as f:
            f.write(record)
    folder = base + ".run"
    os.makedirs(folder)
    options, program, workdir = case.lay_out(folder)
    command = shlex.join(["%s=%s" % s for s in settings.items()] + ["tolvik-run"] + options +
                         ["--workdir", workdir, program])
    for path in case.kept_files:  # the program and its answers, wherever they lie
        copy = os.path.join(folder, os.path.basename(path))
        if not os.path.exists(copy):
            shutil.copy(path, copy)
        command = command.replace(path, copy)
    with open(base + ".command", "w", encoding="utf-8") as f:
        f.write(command + "\n")


def seed_list(text):
    seeds = []
    for part in filter(None, text.split(",")):
        low, _, high = part.partition("-")
        seeds += range(int(low), int(high or low) + 1)
    return seeds


def main():
    parser = argparse.ArgumentParser(description="Names every program whose run differs between two builds.")
    parser.add_argument("old_run")
    parser.add_argument("new_run")
    parser.add_argument("--seeds", type=seed_list, default=[], help="seeds for fresh generated programs: 101,102 or 101-105")
    parser.add_argument("--programs", type=int, default=generate.PROGRAMS, help="generated programs per seed")
    parser.add_argument("--fuzz-corpus", action="append", default=[], metavar="DIR")
    parser.add_argument("--only", help="compare only the programs whose name matches this pattern")
    parser.add_argument("--jobs", "-j", type=int, default=2)
    parser.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "compare_builds"))
    parser.add_argument("--cache", default=os.path.join(os.path.expanduser("~"), ".cache", "tolvik-compare-builds"))
    parser.add_argument("--no-cache", action="store_true")
    args = parser.parse_args()
    for runner in (args.old_run, args.new_run):
        if not os.access(runner, os.X_OK):
            parser.error("%s is not a runnable file" % runner)
    for folder in args.fuzz_corpus:
        if not os.path.isdir(folder):
            parser.error("%s is not a folder" % folder)

    started = time.monotonic()
    settings, library = clock_settings()
    env = dict(os.environ, **settings)
    env_note = "frozen %s %s" % (FROZEN_TIME, library) if library else "real clock"
    cache_root = None if args.no_cache else args.cache
    old = Runner(os.path.abspath(args.old_run), cache_root, env)
    new = Runner(os.path.abspath(args.new_run), cache_root, env)
    for runner in (old, new):
        fault = runner.fault()
        if fault:
            print("%s does not run a plain program: %s" % (runner.path, fault), file=sys.stderr)
            sys.exit(2)
    if cache_root:
        prune_cache(cache_root)
    shutil.rmtree(args.keep, ignore_errors=True)
    os.makedirs(args.keep)

    with tempfile.TemporaryDirectory(prefix="compare-programs-", dir=SCRATCH) as generated:
        todo = replay_cases() + example_cases() + generated_cases(args.seeds, args.programs, generated) + \
            fuzz_cases(args.fuzz_corpus)
        if args.only:
            todo = [c for c in todo if re.search(args.only, c.name)]
        with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
            verdicts = list(pool.map(lambda c: compare(c, old, new, env_note), todo))
        for case, (verdict, _, a, b) in zip(todo, verdicts):
            if verdict == "differs":
                keep(args.keep, case, a, b, settings)

    if not library:
        print("note: libfaketime is not installed, so the clock is not frozen: programs that read it are"
              " only compared where the old build runs them the same way twice")
    groups = {}
    for case, (verdict, note, _, _) in zip(todo, verdicts):
        groups.setdefault(case.name.split("/")[0], []).append(verdict)
        if verdict != "identical":
            print("%s %s: %s" % ("DIFFERS" if verdict == "differs" else "UNSTEADY", case.name, note))
    counts = {v: sum(1 for verdict, *_ in verdicts if verdict == v) for v in ("identical", "differs", "unsteady")}
    for group, found in groups.items():
        print("  %-10s %5d programs, %d differ" % (group, len(found), found.count("differs")) +
              (", %d unsteady" % found.count("unsteady") if "unsteady" in found else ""))
    print("compared %d programs: %d identical, %d differ, %d unsteady (not counted)"
          % (len(todo), counts["identical"], counts["differs"], counts["unsteady"]))
    print("runs: old %d (%d from the cache), new %d (%d from the cache); %.0f s"
          % (old.runs, old.cached, new.runs, new.cached, time.monotonic() - started))
    if counts["differs"]:
        print("the records of the differing programs are in %s (NAME.old, NAME.new; NAME.command runs one"
              " in NAME.run/)" % args.keep)
    sys.exit(1 if counts["differs"] else 0)


if __name__ == "__main__":
    main()
