// ops: 1000000
// small: 1000 20
total = 0
從 y = 1 到 1000
  從 z = 1 到 1000
    total = total + y * z
  下一個
下一個
顯示 total
