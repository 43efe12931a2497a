total = 0
for i = 1 to 300000
  total = total + i * 2
next i
print total
system
