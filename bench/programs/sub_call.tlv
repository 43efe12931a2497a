// ops: 1000000
total = 0
從 i = 1 到 1000000
  執行 add
下一個
顯示 total
結束程式
副程式 add
  total = total + 1
結束副程式
