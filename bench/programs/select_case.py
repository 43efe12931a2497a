zero = 0
one = 0
two = 0
three = 0
four = 0
many = 0
for i in range(1, 2000000 + 1):
    rest = i % 9
    match rest:
        case 0:
            zero = zero + 1
        case 1:
            one = one + 1
        case 2:
            two = two + 1
        case 3:
            three = three + 1
        case 4:
            four = four + 1
        case _ if rest >= 5:
            many = many + 1
print(zero + one + two + three + four + many)
print(many)
