顯示 1
顯示 2
顯示 3
顯示 4
// --max-steps ends the run after that many executed lines. These comments come
// last, since comment lines are executed lines too.
// args: --max-steps 2
// exit: 3
// expect: show: 1
// expect: show: 2
// expect: stopped: step limit
