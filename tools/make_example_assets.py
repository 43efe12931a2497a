#!/usr/bin/env python3
"""Makes the pictures, sounds and the video that the example programs use.

    python3 tools/make_example_assets.py [FOLDER]     (default: examples/)

Everything is drawn or composed here, from nothing: the BMP, GIF, WAV and MIDI
files in pure Python; the JPEG picture and the AVI video (Motion JPEG) from raw
frames made here, encoded by GStreamer's gst-launch-1.0 (packages
gstreamer1.0-tools, -plugins-base, -plugins-good, -plugins-bad). Running it again
gives the same files.

    小貓.bmp     a cat's face, 24-bit BMP on white (white turns see-through with 透明)
    風景.jpg     hills, a sun and a tree
    彩虹.gif     a rainbow, one still picture with a see-through background
    蝴蝶.gif     a butterfly that flaps its wings (animated, loops for ever)
    小星星.mid   the children's song "Twinkle, twinkle, little star", piano and bass
    叮咚.wav     a door bell: ding, dong
    小球.avi     three seconds of a ball bouncing under a rainbow stripe

The English example programs use the same files under English names (kitten.bmp,
landscape.jpg, rainbow.gif, butterfly.gif, twinkle.mid, ding_dong.wav, ball.avi),
copied from the ones above.
"""
import math
import os
import struct
import subprocess
import shutil
import sys
import tempfile

# The files again under the names the English example programs use.
ENGLISH_NAMES = {"小貓.bmp": "kitten.bmp", "風景.jpg": "landscape.jpg", "彩虹.gif": "rainbow.gif",
                 "蝴蝶.gif": "butterfly.gif", "小星星.mid": "twinkle.mid", "叮咚.wav": "ding_dong.wav",
                 "小球.avi": "ball.avi"}

# ---------------------------------------------------------------------------
# A tiny painter: a picture is a list of rows of (r, g, b) tuples.

WHITE = (255, 255, 255)


def canvas(width, height, colour=WHITE):
    return [[colour] * width for _ in range(height)]


def disc(pic, cx, cy, rx, ry, colour):
    for y in range(len(pic)):
        for x in range(len(pic[0])):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                pic[y][x] = colour


def triangle(pic, a, b, c, colour):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    for y in range(len(pic)):
        for x in range(len(pic[0])):
            px, py = x + 0.5, y + 0.5
            s1, s2, s3 = side(a, b, px, py), side(b, c, px, py), side(c, a, px, py)
            if (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0):
                pic[y][x] = colour


def line(pic, x0, y0, x1, y1, colour):
    steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        x, y = int(x0 + (x1 - x0) * t), int(y0 + (y1 - y0) * t)
        if 0 <= y < len(pic) and 0 <= x < len(pic[0]):
            pic[y][x] = colour


def rect(pic, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(pic), y1)):
        for x in range(max(0, x0), min(len(pic[0]), x1)):
            pic[y][x] = colour


def raw_rgb(pic):
    return b"".join(bytes(c) for row in pic for c in row)


# ---------------------------------------------------------------------------
# BMP: 24 bits per pixel, rows bottom-up, each padded to four bytes.

def bmp_bytes(pic):
    height, width = len(pic), len(pic[0])
    pad = (4 - width * 3 % 4) % 4
    rows = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row) + b"\0" * pad for row in reversed(pic))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + rows


def cat():
    pic = canvas(64, 64)
    orange, dark, pink, green = (240, 150, 40), (60, 40, 30), (250, 150, 170), (60, 170, 80)
    triangle(pic, (8, 30), (14, 4), (28, 18), orange)     # ears
    triangle(pic, (56, 30), (50, 4), (36, 18), orange)
    triangle(pic, (13, 24), (15, 10), (23, 18), pink)
    triangle(pic, (51, 24), (49, 10), (41, 18), pink)
    disc(pic, 32, 36, 25, 22, orange)                      # head
    disc(pic, 22, 32, 5, 6, WHITE)                         # eyes
    disc(pic, 42, 32, 5, 6, WHITE)
    disc(pic, 23, 33, 3, 4, green)
    disc(pic, 43, 33, 3, 4, green)
    disc(pic, 23, 33, 1.2, 3, dark)
    disc(pic, 43, 33, 1.2, 3, dark)
    triangle(pic, (29, 41), (35, 41), (32, 45), pink)      # nose
    line(pic, 32, 45, 32, 48, dark)                        # a smiling mouth
    for side in (-1, 1):
        line(pic, 32, 48, 32 + side * 3, 50, dark)
        line(pic, 32 + side * 3, 50, 32 + side * 6, 47, dark)
    for dy in (-2, 1, 4):                                  # whiskers
        line(pic, 4, 42 + dy * 1.5, 22, 44 + dy * 0.5, dark)
        line(pic, 60, 42 + dy * 1.5, 42, 44 + dy * 0.5, dark)
    return pic


# ---------------------------------------------------------------------------
# GIF: palette pictures, LZW-compressed, optionally animated.

def lzw(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    size = min_size + 1
    table = {(i,): i for i in range(clear)}
    emit(clear, size)
    word = ()
    for index in indices:
        grown = word + (index,)
        if grown in table:
            word = grown
            continue
        emit(table[word], size)
        if len(table) + 2 < 4096:
            table[grown] = len(table) + 2
            if len(table) + 2 > (1 << size) and size < 12:
                size += 1
        else:  # the table is full: start afresh
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size = min_size + 1
        word = (index,)
    if word:
        emit(table[word], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def gif_bytes(frames, palette, delay_cs=0, transparent=None, loop=False):
    """frames: lists of rows of palette indices; palette: (r, g, b), padded to 2^n."""
    height, width = len(frames[0]), len(frames[0][0])
    depth = max(1, (len(palette) - 1).bit_length())
    palette = list(palette) + [(0, 0, 0)] * ((1 << depth) - len(palette))
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | (depth - 1) << 4 | (depth - 1), 0, 0))
    data += b"".join(bytes(c) for c in palette)
    if loop:
        data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        flags = (2 << 2) | (1 if transparent is not None else 0)  # dispose to background
        data += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, flags, delay_cs, transparent or 0, 0)
        data += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
        min_size = max(2, depth)
        packed = lzw([i for row in frame for i in row], min_size)
        data.append(min_size)
        for at in range(0, len(packed), 255):
            chunk = packed[at:at + 255]
            data += bytes([len(chunk)]) + chunk
        data.append(0)
    data.append(0x3B)
    return bytes(data)


def indexed(pic, palette):
    return [[palette.index(c) for c in row] for row in pic]


def rainbow():
    colours = [(230, 40, 40), (250, 140, 30), (250, 220, 40), (60, 180, 70), (40, 120, 230), (120, 60, 200)]
    palette = [WHITE] + colours + [(150, 210, 250)]
    pic = canvas(120, 66)
    for band, colour in enumerate(colours):
        outer = 58 - band * 6
        disc(pic, 60, 62, outer, outer, colour)
    disc(pic, 60, 62, 22, 22, WHITE)
    for cx in (14, 106):  # two small clouds at the feet
        disc(pic, cx, 58, 13, 7, palette[-1])
    return gif_bytes([indexed(pic, palette)], palette, transparent=0)


def butterfly():
    palette = [WHITE, (230, 80, 160), (250, 200, 60), (50, 40, 40), (120, 60, 200)]
    frames = []
    for step in range(8):
        spread = 0.35 + 0.65 * abs(math.cos(step * math.pi / 8))  # how wide the wings are open
        pic = canvas(64, 48)
        for side in (-1, 1):
            disc(pic, 32 + side * 14 * spread, 16, 13 * spread + 1, 12, palette[1])
            disc(pic, 32 + side * 10 * spread, 33, 9 * spread + 1, 9, palette[4])
            disc(pic, 32 + side * 15 * spread, 15, 4 * spread + 0.6, 4, palette[2])
        disc(pic, 32, 25, 2.5, 15, palette[3])                 # body
        line(pic, 31, 11, 26, 3, palette[3])                    # feelers
        line(pic, 33, 11, 38, 3, palette[3])
        frames.append(indexed(pic, palette))
    return gif_bytes(frames, palette, delay_cs=8, transparent=0, loop=True)


# ---------------------------------------------------------------------------
# WAV: 16-bit mono.

def wav_bytes(samples, rate):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16) + b"data" + struct.pack("<I", len(data)) + data)


def door_bell():
    rate = 11025
    samples = [0.0] * int(rate * 1.3)
    for start, freq in ((0.0, 659.25), (0.45, 523.25)):  # E5 then C5
        for i in range(int(rate * 0.85)):
            t = i / rate
            tone = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
            samples[int(start * rate) + i] += 0.45 * tone * math.exp(-4.0 * t) * min(1.0, t * 200)
    return wav_bytes(samples, rate)


# ---------------------------------------------------------------------------
# MIDI: one track (format 0), 480 ticks a beat.

def varlen(n):
    out = [n & 0x7F]
    while n > 127:
        n >>= 7
        out.insert(0, 0x80 | (n & 0x7F))
    return bytes(out)


def twinkle():
    names = {"C": 60, "D": 62, "E": 64, "F": 65, "G": 67, "A": 69}
    tune = "C C G G A A G- F F E E D D C- G G F F E E D- G G F F E E D- C C G G A A G- F F E E D D C-"
    bass = "C F C G C G C F C F C G C G C C F C G C F C G C F C G C F C G C"  # one note a half bar
    events = []  # (tick, bytes)
    tick = 0
    for note in tune.split():
        length = 960 if note.endswith("-") else 480
        key = names[note.rstrip("-")] + 12
        events += [(tick, bytes((0x90, key, 88))), (tick + length - 40, bytes((0x80, key, 0)))]
        tick += length
    for i, note in enumerate(bass.split()):
        key = names[note] - 12
        events += [(i * 960, bytes((0x91, key, 64))), (i * 960 + 900, bytes((0x81, key, 0)))]
    events.sort(key=lambda e: (e[0], e[1][0] & 0xF0 == 0x90))
    track = bytearray(b"\x00\xff\x51\x03\x07\xa1\x20")      # tempo: 500000 us a beat
    track += b"\x00\xc0\x00\x00\xc1\x20"                     # piano; acoustic bass
    last = 0
    for at, message in events:
        track += varlen(at - last) + message
        last = at
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


# ---------------------------------------------------------------------------
# JPEG and video through GStreamer.

def landscape():
    width, height = 240, 160
    pic = canvas(width, height)
    for y in range(height):  # sky
        rect(pic, 0, y, width, y + 1, (110 + y // 2, 170 + y // 3, 250))
    disc(pic, 190, 38, 20, 20, (255, 220, 60))
    for x in range(width):  # two hills
        far = int(95 + 18 * math.sin(x / 30.0))
        near = int(120 + 12 * math.sin(x / 19.0 + 2))
        rect(pic, x, far, x + 1, height, (70, 150, 80))
        rect(pic, x, near, x + 1, height, (90, 190, 90))
    rect(pic, 54, 96, 62, 130, (120, 80, 40))  # a tree
    disc(pic, 58, 86, 20, 18, (40, 130, 60))
    return pic


def bouncing_ball_frames(count=30, width=160, height=120):
    frames = []
    stripes = [(230, 40, 40), (250, 140, 30), (250, 220, 40), (60, 180, 70), (40, 120, 230), (120, 60, 200)]
    for n in range(count):
        pic = canvas(width, height, (235, 245, 255))
        for i, colour in enumerate(stripes):
            x0 = (n * 4 + i * 28) % (len(stripes) * 28) - 28
            for x in (x0, x0 + len(stripes) * 28):
                rect(pic, x, 0, x + 28, 12, colour)
        rect(pic, 0, 104, width, height, (90, 170, 90))
        phase = (n % 15) / 15.0
        y = 94 - 80 * 4 * phase * (1 - phase)
        x = 20 + n * 4
        squash = 1.25 if phase < 0.08 or phase > 0.92 else 1.0
        disc(pic, x, y, 10 * squash, 10 / squash, (230, 60, 60))
        disc(pic, x - 3, y - 4, 3, 2, (255, 200, 200))
        frames.append(pic)
    return frames


def gstreamer(raw, width, height, rate, tail, out):
    with tempfile.NamedTemporaryFile(suffix=".rgb", delete=False) as f:
        f.write(raw)
    try:
        pipeline = (f"filesrc location={f.name} blocksize={width * height * 3} ! "
                    f"rawvideoparse width={width} height={height} format=rgb framerate={rate}/1 ! "
                    f"videoconvert ! {tail} ! filesink location={out}")
        subprocess.run(["gst-launch-1.0", "-q"] + pipeline.split(), check=True)
    finally:
        os.unlink(f.name)


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "examples")
    os.makedirs(folder, exist_ok=True)

    def write(name, data):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)

    write("小貓.bmp", bmp_bytes(cat()))
    write("彩虹.gif", rainbow())
    write("蝴蝶.gif", butterfly())
    write("叮咚.wav", door_bell())
    write("小星星.mid", twinkle())
    gstreamer(raw_rgb(landscape()), 240, 160, 1, "jpegenc quality=85", os.path.join(folder, "風景.jpg"))
    frames = bouncing_ball_frames()
    gstreamer(b"".join(raw_rgb(p) for p in frames), 160, 120, 10, "jpegenc quality=60 ! avimux",
              os.path.join(folder, "小球.avi"))
    for chinese, english in ENGLISH_NAMES.items():
        shutil.copyfile(os.path.join(folder, chinese), os.path.join(folder, english))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
