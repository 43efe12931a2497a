// Counted loops: whole numbers only, the end inclusive, the end and the step
// read afresh on every pass, the words after the name taken by position.
從 i = 1 到 3
  顯示 i
下一個
// expect: show: 1
// expect: show: 2
// expect: show: 3
從 i = 3 到 1 累加 -1
  顯示 i
下一個
// expect: show: 3
// expect: show: 2
// expect: show: 1
從 i = 1 到 10 累加 3
  顯示 i
下一個
// expect: show: 1
// expect: show: 4
// expect: show: 7
// expect: show: 10
// English words; "To" and "Step" are skipped by position, not checked.
For j = 0 To 4 Step 2
  Show j
Next
// expect: show: 0
// expect: show: 2
// expect: show: 4
// Start past the end: no pass, and a nested loop in the body is skipped with it.
從 i = 5 到 1
  從 j = 1 到 2
    顯示 "不該出現"
  下一個
  顯示 "不該出現"
下一個
// Nested loops return to their own heads.
從 i = 1 到 2
  從 j = 1 到 2
    顯示 i * 10 + j
  下一個
下一個
// expect: show: 11
// expect: show: 12
// expect: show: 21
// expect: show: 22
// The start and the end are single tokens: a group is one.
從 i = (1 + 1) 到 (2 * 2)
  顯示 i
下一個
// expect: show: 2
// expect: show: 3
// expect: show: 4
// The start is read once; the end is read on every pass.
開始 = 2
上限 = 3
從 i = 開始 到 上限
  顯示 i
  上限 = 4
下一個
// expect: show: 2
// expect: show: 3
// expect: show: 4
// The step is the rest of the line, evaluated on every pass.
步 = 1
從 i = 1 到 20 累加 步 * 2
  顯示 i
  步 = 步 + 1
下一個
// expect: show: 1
// expect: show: 5
// expect: show: 11
// expect: show: 19
// A loop left by a return stays open: the next call goes on counting where it
// stopped instead of starting over.
目標 = 2
執行 找
目標 = 4
執行 找
結束程式
// expect: show: 試1
// expect: show: 試2
// expect: show: 試3
// expect: show: 試4

副程式 找
從 位 = 1 到 5
  顯示 "試" + 位
  如果 位 = 目標 就
    結束副程式
  結束如果
下一個
結束副程式
