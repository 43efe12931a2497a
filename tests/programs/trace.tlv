// args: --trace
// The trace: each line before it runs, each new variable or changed text, and the
// loop variable's removal. Writing the same text again is no change.
甲 = 1
甲 = 1
從 i = 1 到 2
下一個
執行 加一
名 = "乙"
值&名 = 甲
輸入 "數" 丙
// answer: 7
結束程式
副程式 加一
甲 = 甲 + 1
結束副程式
// What the run prints:
// expect: line: 1
// expect: line: 2
// expect: line: 3
// expect: line: 4
// expect: set: 甲 = 1
// expect: line: 5
// expect: line: 6
// expect: set: i = 1
// expect: line: 7
// expect: line: 6
// expect: set: i = 2
// expect: line: 7
// expect: line: 6
// expect: unset: i
// expect: line: 8
// expect: line: 15
// expect: set: 甲 = 2
// expect: line: 16
// expect: line: 9
// expect: set: 名 = 乙
// expect: line: 10
// expect: set: 值&名 = 2
// expect: line: 11
// expect: input: 輸入資料的對話框 | 數 -> 7
// expect: set: 丙 = 7
// expect: line: 12
// expect: line: 13
