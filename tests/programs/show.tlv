// The show statement: quoted texts, single-precision arithmetic, concatenation.
顯示 "你好"
// expect: show: 你好
顯示 1.1
// expect: show: 1.10000002384186
顯示 0.1 + 0.2
// expect: show: 0.300000011920929
顯示 10 - 2 * 3
// expect: show: 4
顯示 (2 + 3) * 4
// expect: show: 20
顯示 7/2
// expect: show: 3.5
顯示 16777217
// expect: show: 16777216
顯示 "a" + "b"
// expect: show: ab
顯示 "a" "b"
// expect: show: ab
顯示 "a" + 5
// expect: show: a
顯示 1 + 2 + "元"
// expect: show: 元
顯示 "共" + (3 + 1) + "元"
// expect: show: 共4元
// Backslashes are ordinary characters in a program; the transcript doubles them.
顯示 "C:\作品\a.bmp"
// expect: show: C:\\作品\\a.bmp
Show "English words too"
// expect: show: English words too
MsgBox 2 * 21
// expect: show: 42
顯示
// expect: show: 
