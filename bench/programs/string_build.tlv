// ops: 500000
total = 0
從 i = 1 到 500000
  // Every comma splits arguments, also inside a nested call: one call per line.
  cut = 取餘數(i, 10)
  part = 左("abcdefghij", cut) + "x"
  total = total + 長度(part)
下一個
顯示 total
