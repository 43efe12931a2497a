word = "abcdefghijklmnopqrstuvwxyz"
total = 0
found = 0
for i in range(1, 600000 + 1):
    cut = i % 26 + 1
    head = word[:cut]
    tail = word[-cut:]
    middle = word[cut - 1:cut + 2]
    total = total + len(head) + len(tail)
    found = found + word.find(middle) + 1
print(total)
print(found)
print(head + tail + middle)
