// ops: 2000000
// A row of variables used as a table: 清單&k reads 清單1 to 清單10 as k changes.
清單1 = 3
清單2 = 1
清單3 = 4
清單4 = 1
清單5 = 5
清單6 = 9
清單7 = 2
清單8 = 6
清單9 = 5
清單10 = 3
total = 0
從 i = 1 到 2000000
  k = 取餘數(i, 10) + 1
  total = total + 清單&k
下一個
顯示 total
