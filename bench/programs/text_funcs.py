word = "abcdefghijklmnopqrstuvwxyz"
total = 0
for i in range(1, 150000 + 1):
    cut = i % 26 + 1
    head = word[:cut]
    tail = word[-cut:]
    middle = word[cut - 1:cut + 2]
    total = total + len(head) + len(tail) + word.find(middle) + 1
print(total)
print(head + tail + middle)
