// 取餘數 by zero ends the whole run, also from inside a subroutine: the lines
// after the call never run.
// exit: 1
執行 餘數
顯示 "不該出現"
結束程式

副程式 餘數
  顯示 取餘數(7,2)
  顯示 取餘數(7,0)
  顯示 "不該出現"
結束副程式
// expect: show: 1
// expect: fault: Division by zero
