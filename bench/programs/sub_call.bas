10 total = 0
20 for i = 1 to 1000000
30 gosub 100
40 next i
50 print total
60 system
100 total = total + 1
110 return
