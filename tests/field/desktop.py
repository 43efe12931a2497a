"""A desktop to try the real binaries on, as a learner's machine has one.

Starts Xvfb on a free display with the openbox window manager, runs programs on it
in a home of their own (so the settings, the recovery copies and the working folder
are the test's), drives them with xdotool and reads screenshots back as pixels.
The editor runs as an installed copy would: its executable in PREFIX/bin, its help
and examples in PREFIX/share/tolvik, its settings in the test's home.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time


class FieldError(AssertionError):
    pass


def _wait(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        time.sleep(0.1)
    raise FieldError(f"gave up waiting for {what} after {timeout} s")


class Screenshot:
    """The whole screen as RGB pixels (from a PPM)."""

    def __init__(self, ppm, path=None):
        header = []
        pos = 0
        while len(header) < 4:
            end = ppm.index(b"\n", pos) if ppm[pos:pos + 1] != b"#" else ppm.index(b"\n", pos)
            for word in ppm[pos:end].split():
                if word.startswith(b"#"):
                    break
                header.append(word)
            pos = end + 1
        if header[0] != b"P6":
            raise FieldError("a screenshot that is not a PPM")
        self.width, self.height = int(header[1]), int(header[2])
        if int(header[3]) > 255:
            # Two bytes a sample, the high one first: the high ones are the 8-bit value.
            self.pixels = ppm[pos:pos + self.width * self.height * 6][::2]
        else:
            self.pixels = ppm[pos:pos + self.width * self.height * 3]
        self.path = path

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def count(self, rgb, rect=None, tolerance=8):
        """How many pixels within `rect` (x, y, w, h) are within `tolerance` of `rgb`."""
        x0, y0, w, h = rect or (0, 0, self.width, self.height)
        x1, y1 = min(self.width, x0 + w), min(self.height, y0 + h)
        n = 0
        r, g, b = rgb
        for y in range(max(0, y0), y1):
            row = self.pixels[(y * self.width + max(0, x0)) * 3:(y * self.width + x1) * 3]
            for i in range(0, len(row), 3):
                if abs(row[i] - r) <= tolerance and abs(row[i + 1] - g) <= tolerance and abs(row[i + 2] - b) <= tolerance:
                    n += 1
        return n

    def bounds(self, rgb, tolerance=8):
        """The box (x, y, w, h) around every pixel of that colour, or None."""
        xs, ys = [], []
        r, g, b = rgb
        for y in range(0, self.height, 2):
            row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
            for i in range(0, len(row), 6):
                if abs(row[i] - r) <= tolerance and abs(row[i + 1] - g) <= tolerance and abs(row[i + 2] - b) <= tolerance:
                    xs.append(i // 3)
                    ys.append(y)
        if not xs:
            return None
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


class Desktop:
    """Xvfb + openbox, and the programs started on them. Use as a context manager."""

    def __init__(self, build_dir, source_dir, size=(1280, 900), keep=None):
        self.build_dir = os.path.abspath(build_dir)
        self.source_dir = os.path.abspath(source_dir)
        self.size = size
        self.keep = keep  # a folder that keeps the screenshots, or None
        self.processes = []
        self.shots = 0

    # --- The desktop.
    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="tolvik-field-")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.home)
        self._install()
        read, write = os.pipe()
        w, h = self.size
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise FieldError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        self.env = self._environment()
        self._start_openbox()
        return self

    def _start_openbox(self):
        # openbox is up once the root window names its check window. Now and then it
        # cannot open a display that Xvfb has just said is ready, and ends at once:
        # it is started again.
        def managing():
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                 capture_output=True).stdout
            return b"window id #" in out
        for _ in range(5):
            self.openbox = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _wait(lambda: self.openbox.poll() is not None or managing(), 10, "openbox")
            if self.openbox.poll() is None:
                return
        raise FieldError("openbox did not start")

    def __exit__(self, *exc):
        for p in self.processes:
            if p.poll() is None:
                p.kill()
                p.wait()
        for p in (self.openbox, self.xvfb):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(self.root, ignore_errors=True)

    def _install(self):
        # An installed copy: settings and the working folder in the user's home.
        prefix = os.path.join(self.root, "usr")
        os.makedirs(os.path.join(prefix, "bin"))
        os.makedirs(os.path.join(prefix, "share", "tolvik"))
        for name in ("tolvik", "tolvik-run"):
            shutil.copy2(os.path.join(self.build_dir, "bin", name), os.path.join(prefix, "bin", name))
        shutil.copytree(os.path.join(self.build_dir, "lib"), os.path.join(prefix, "lib"), symlinks=True)
        for name in ("help", "examples"):
            os.symlink(os.path.join(self.source_dir, name), os.path.join(prefix, "share", "tolvik", name))
        self.prefix = prefix
        self.documents = os.path.join(self.home, "Documents")
        self.working_folder = os.path.join(self.documents, "Tolvik")

    def _environment(self):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "QT_", "DISPLAY", "WAYLAND"))}
        env.update(DISPLAY=self.display, HOME=self.home, LANG="zh_TW.UTF-8", LC_ALL="C.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_DOCUMENTS_DIR=self.documents, QT_QPA_PLATFORM="xcb",
                   QT_MEDIA_BACKEND="gstreamer", ALSA_CONFIG_PATH=os.path.join(self.root, "alsa.conf"))
        with open(env["ALSA_CONFIG_PATH"], "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        os.makedirs(self.documents, exist_ok=True)
        return env

    # --- Programs.
    def start(self, *args, name="tolvik", env=None):
        """Starts an installed program; `env` adds to (or replaces) its environment."""
        p = subprocess.Popen([os.path.join(self.prefix, "bin", name), *args], env={**self.env, **(env or {})},
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.processes.append(p)
        return p

    def kill(self, process, sig=signal.SIGKILL):
        process.send_signal(sig)
        process.wait(10)

    # --- Windows and input.
    def xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        if check and r.returncode != 0:
            raise FieldError(f"xdotool {' '.join(map(str, args))}: {r.stderr.strip()}")
        return r.stdout.strip()

    def windows(self, name_pattern):
        out = self.xdotool("search", "--onlyvisible", "--name", name_pattern, check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, name_pattern, timeout=20):
        return _wait(lambda: (self.windows(name_pattern) or [None])[0], timeout, f"a window named {name_pattern!r}")

    def wait_no_window(self, name_pattern, timeout=20):
        _wait(lambda: not self.windows(name_pattern), timeout, f"no window named {name_pattern!r}")

    def geometry(self, window):
        """The window's inside (x, y, w, h) on the screen, its frame left out. (xdotool
        counts the frame's offset twice for a window that a window manager framed.)"""
        out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True, text=True).stdout
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if line.count(":") == 1)
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def active_window_name(self):
        return self.xdotool("getactivewindow", "getwindowname", check=False)

    def key(self, *keys, window=None):
        target = ["--window", window] if window else []
        self.xdotool("key", "--clearmodifiers", *target, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", x, y, "click", button)

    def settle(self, seconds=0.5):
        time.sleep(seconds)

    def screenshot(self, label="shot"):
        # ImageMagick writes 16 bits a sample unless told.
        ppm = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, check=True).stdout
        path = None
        if self.keep:
            os.makedirs(self.keep, exist_ok=True)
            self.shots += 1
            path = os.path.join(self.keep, f"{self.shots:02d}-{label}.png")
            subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)
        return Screenshot(ppm, path)

    def wait_until(self, predicate, timeout=20, what="the screen to change"):
        return _wait(predicate, timeout, what)
