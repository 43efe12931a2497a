total = 0
for i in range(1, 500000 + 1):
    cut = i % 10
    part = "abcdefghij"[:cut] + "x"
    total = total + len(part)
print(total)
