// ops: 1600260
// Built-ins whose arguments are expressions: 取餘數(total + i * 7, 1000003) and
// 開根號(i * 2 + 1). The last square root is of 2 * 1600260 + 1 = 1789 * 1789.
total = 0
從 i = 1 到 1600260
  total = 取餘數(total + i * 7, 1000003)
  root = 開根號(i * 2 + 1)
下一個
顯示 total
顯示 root
