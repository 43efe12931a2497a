// The square root of a negative number is an invalid operation and ends the run.
// exit: 1
顯示 開根號(4)
// expect: show: 2
顯示 開根號(-4)
// expect: fault: Invalid floating point operation
顯示 "不該出現"
