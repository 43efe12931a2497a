total = 0
for y = 1 to 1000
  for z = 1 to 1000
    total = total + y * z
  next z
next y
print total
system
