import math

total = 0
for i in range(1, 2000000 + 1):
    total = (total + round(math.sqrt(i))) % 1000000
print(total)
