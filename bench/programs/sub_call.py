total = 0


def add():
    global total
    total = total + 1


for i in range(1, 1000000 + 1):
    add()
print(total)
