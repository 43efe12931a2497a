// ops: 2000000
// A select with six cases in a loop; every case line tests its own condition.
zero = 0
one = 0
two = 0
three = 0
four = 0
many = 0
從 i = 1 到 2000000
  rest = 取餘數(i, 9)
  選擇
  條件 rest = 0
    zero = zero + 1
  條件 rest = 1
    one = one + 1
  條件 rest = 2
    two = two + 1
  條件 rest = 3
    three = three + 1
  條件 rest = 4
    four = four + 1
  條件 rest >= 5
    many = many + 1
  結束選擇
下一個
顯示 zero + one + two + three + four + many
顯示 many
