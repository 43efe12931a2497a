i = 0
low = 0
high = 0
while i < 1000000:
    i = i + 1
    if i > 500000:
        high = high + 1
    else:
        low = low + 1
print(low + high)
