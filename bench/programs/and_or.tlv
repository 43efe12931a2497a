// ops: 1500000
// Conditions joined by 且 and 或 (and a group) inside a loop.
inside = 0
edge = 0
both = 0
從 i = 1 到 1500000
  rest = 取餘數(i, 7)
  如果 rest > 1 且 rest < 5 就
    inside = inside + 1
  結束如果
  如果 rest = 0 或 rest = 6 就
    edge = edge + 1
  結束如果
  如果 (rest = 1 或 rest = 3) 且 i > 100 就
    both = both + 1
  結束如果
下一個
顯示 inside
顯示 edge
顯示 both
