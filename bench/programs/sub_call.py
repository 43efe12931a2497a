total = 0


def add():
    global total
    total = total + 1


for i in range(1, 1000001):
    add()
print(total)
