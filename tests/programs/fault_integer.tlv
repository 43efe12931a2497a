// Counted loops count in whole numbers: a start of 1.5 ends the run with the
// integer conversion fault.
// exit: 1
顯示 "開始"
// expect: show: 開始
從 i = 1.5 到 3
  顯示 "不該出現"
下一個
顯示 "不該出現"
// expect: fault: '1.5' is not a valid integer value
