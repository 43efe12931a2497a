inside = 0
edge = 0
both = 0
for i in range(1, 1500000 + 1):
    rest = i % 7
    if rest > 1 and rest < 5:
        inside = inside + 1
    if rest == 0 or rest == 6:
        edge = edge + 1
    if (rest == 1 or rest == 3) and i > 100:
        both = both + 1
print(inside)
print(edge)
print(both)
