// ops: 100000
total = 0
從 i = 1 到 100000
  part = 左("abcdefghij", 取餘數(i, 10)) + "x"
  total = total + 長度(part)
下一個
顯示 total
