// ops: 1500000
total = 0
從 i = 1 到 1500000
  total = total + i * 2
下一個
顯示 total
