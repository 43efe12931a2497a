// ops: 300000
total = 0
從 i = 1 到 300000
  total = total + i * 2
下一個
顯示 total
