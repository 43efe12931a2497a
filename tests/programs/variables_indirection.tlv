// The variable table: "&" names read a family of variables, and a finished
// counted loop frees its variable only when it sits in one of the first 15 pairs.
// Every new name below takes the next free pair; the pair numbers are noted.
I = 2
分數1 = 60
分數2 = 70
分數3 = 95
顯示 分數&I
// expect: show: 70
總和 = 0
從 k = 1 到 3
  總和 = 總和 + 分數&k
下一個
顯示 總和
// expect: show: 225
// "&" is resolved from the right: 分數&I&L is 分數 followed by the value of I&L,
// which is I followed by the value of L.
L = 1
I1 = 3
顯示 分數&I&L
// expect: show: 95
// A name on the left is stored as written, so no read reaches it.
分數&I = 5
顯示 分數&I
// expect: show: 70
// An unknown suffix reads the bare family name; a suffix is used as stored.
分數 = "基底"
顯示 分數&未知
// expect: show: 基底
I = 3.5
分數3.5 = 1
顯示 分數&I
// expect: show: 1
// A variable holding the empty text counts as unknown.
空 = ""
顯示 空 + 1
// expect: show: 你的程式發生了錯誤, 找不到變數 空
// expect: show: 1
甲 = 1
乙 = 2
丙 = 3
// Pairs 1 to 14 are taken (k's pair was freed and reused by L). The loop
// variable i takes pair 15 and is removed when the loop ends.
從 i = 1 到 2
下一個
顯示 i
// expect: show: 你的程式發生了錯誤, 找不到變數 i
// expect: show: 0
// The freed pair 15 is the first free one again: o is removed as well.
從 o = 1 到 2
下一個
顯示 o
// expect: show: 你的程式發生了錯誤, 找不到變數 o
// expect: show: 0
// A variable that takes the freed pair with the empty text is unknown.
輸入 "丁?" 丁
// answer: <cancel>
// expect: input: 輸入資料的對話框 | 丁? -> <cancel>
顯示 丁 + 1
// expect: show: 你的程式發生了錯誤, 找不到變數 丁
// expect: show: 1
// Once pair 15 is taken, loop variables land in pair 16 and up and keep their
// last value, also when the loop made no pass.
丁 = 4
從 j = 1 到 3
下一個
從 v = 5 到 1
下一個
顯示 j * 10 + v
// expect: show: 35
// Every way of storing replaces what a variable reads as: assignment, the input
// statement, the loop and the mouse function.
值 = 5
顯示 值 + 1
// expect: show: 6
值 = "五"
顯示 值
// expect: show: 五
值 = "5.50"
顯示 值 + 0
// expect: show: 5.5
顯示 "" + 值
// expect: show: 5.50
輸入 "值?" 值
// answer: 10
// expect: input: 輸入資料的對話框 | 值? -> 10
顯示 值 + 1
// expect: show: 11
從 值 = 20 到 20
  顯示 值 + 1
下一個
// expect: show: 21
滑鼠("值","值2")
// answer: 30,0
// expect: mouse: -> 30,0
顯示 值 + 1
// expect: show: 31
