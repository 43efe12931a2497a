// ops: 500000
total = 0
從 i = 1 到 500000
  total = total + 開根號(i) + 取餘數(i, 7)
下一個
顯示 total
