table = [0, 3, 1, 4, 1, 5, 9, 2, 6, 5, 3]
total = 0
for i in range(1, 2000000 + 1):
    k = i % 10 + 1
    total = total + table[k]
print(total)
