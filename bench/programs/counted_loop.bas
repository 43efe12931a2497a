total = 0
for i = 1 to 1500000
  total = total + i * 2
next i
print total
system
