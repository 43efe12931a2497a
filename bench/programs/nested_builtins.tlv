// ops: 2000000
// Built-ins inside a built-in's argument: 取整數(開根號(i)), the rounded square
// root, inside the first argument of 取餘數, which keeps the total small enough
// for whole numbers to stay exact.
total = 0
從 i = 1 到 2000000
  total = 取餘數(total + 取整數(開根號(i)), 1000000)
下一個
顯示 total
