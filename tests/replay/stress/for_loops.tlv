// Counted loops: negative steps, steps read afresh, ends read afresh, the
// variable changed inside, loops left by a return, nested loops on one variable.
從 i = 5 到 1 累加 -1
  顯示 i
下一個
顯示 i
從 i = 5 到 1 累加 -2
  顯示 i
下一個
從 i = 1 到 5 累加 -1
  顯示 "不該出現"
下一個
從 i = 0 到 0
  顯示 "零"
下一個
負 = -3
從 i = 負 到 2
  顯示 i
下一個
從 i = 1 到 負
  顯示 "不該出現"
下一個
步 = -1
從 i = 2 到 負 累加 步
  顯示 i
下一個
從 i = 1 到 10
  顯示 i
  i = i + 2
下一個
從 i = 1 到 3
