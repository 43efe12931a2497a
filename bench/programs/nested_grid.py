total = 0
for y in range(1, 1000 + 1):
    for z in range(1, 1000 + 1):
        total = total + y * z
print(total)
