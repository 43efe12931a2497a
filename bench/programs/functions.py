import math

total = 0
for i in range(1, 500000 + 1):
    total = total + math.sqrt(i) + (i % 7)
print(total)
