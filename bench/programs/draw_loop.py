# No drawing library comes with python3: the nearest work is a surface of
# 1024 by 768 pixels, one byte each, where a line of 30 pixels is one slice.
WIDTH, HEIGHT = 1024, 768
RED = 1
surface = bytearray(WIDTH * HEIGHT)
line = bytes([RED]) * 30
lines = 0
for i in range(1, 600000 + 1):
    left = i * 17 % 990
    top = i * 13 % 760
    start = top * WIDTH + left
    surface[start:start + 30] = line
    lines = lines + 1
print(lines)
