// ops: 501000
// Built-ins whose arguments are expressions: 取餘數(total + i * 7, 1000003) and
// 開根號(i * 2 + 1). The last square root is of 2 * 501000 + 1 = 1001 * 1001.
total = 0
從 i = 1 到 501000
  total = 取餘數(total + i * 7, 1000003)
  root = 開根號(i * 2 + 1)
下一個
顯示 total
顯示 root
