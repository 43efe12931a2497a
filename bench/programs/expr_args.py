import math

total = 0
for i in range(1, 1600260 + 1):
    total = (total + i * 7) % 1000003
    root = math.sqrt(i * 2 + 1)
print(total)
print(root)
