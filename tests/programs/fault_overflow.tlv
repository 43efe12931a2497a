// Arithmetic is single precision: a product beyond about 3.4E38 ends the run.
// exit: 1
顯示 3E38
// expect: show: 3.00000000549776E38
顯示 3E38 * 10
// expect: fault: Floating point overflow
顯示 "不該出現"
