// A value that looks like a number (it begins with a digit) but is not one
// ends the run when arithmetic reads it.
// exit: 1
價錢 = "12abc"
顯示 "" + 價錢
// expect: show: 12abc
顯示 價錢 * 2
// expect: fault: '12abc' is not a valid floating point value
顯示 "不該出現"
