total = 0
for i in range(1, 1500000 + 1):
    total = total + i * 2
print(total)
