total = 0
for y in range(1, 1001):
    for z in range(1, 1001):
        total = total + y * z
print(total)
