// ops: 250000
total = 0
從 y = 1 到 500
  從 z = 1 到 500
    total = total + y * z
  下一個
下一個
顯示 total
