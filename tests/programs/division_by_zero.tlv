// A run-time fault ends the run at once with its exact message.
// exit: 1
顯示 "before"
// expect: show: before
顯示 5/0
// expect: fault: Floating point division by zero
顯示 "never shown"
