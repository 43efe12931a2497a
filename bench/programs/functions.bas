total = 0
for i = 1 to 500000
  total = total + sqr(i) + (i mod 7)
next i
print total
system
