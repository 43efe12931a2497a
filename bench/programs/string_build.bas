total = 0
for i = 1 to 500000
  part$ = left$("abcdefghij", i mod 10) + "x"
  total = total + len(part$)
next i
print total
system
