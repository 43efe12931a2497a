// An end of while with no open while has no line to go back to: the empty top
// of the stack is no whole number, and the run ends with that fault.
// exit: 1
顯示 "開始"
// expect: show: 開始
結束當
// expect: fault: '' is not a valid integer value
顯示 "不該出現"
