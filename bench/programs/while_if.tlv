// ops: 1000000
i = 0
low = 0
high = 0
當 i < 1000000
  i = i + 1
  如果 i > 500000 就
    high = high + 1
  要不然
    low = low + 1
  結束如果
結束當
顯示 low + high
