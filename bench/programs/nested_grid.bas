total = 0
for y = 1 to 500
  for z = 1 to 500
    total = total + y * z
  next z
next y
print total
system
