// While loops: the head tests its condition every pass, the end jumps back to
// the head on top of the stack, a false head skips past its own end.
計數 = 1
當 計數 <= 3
  顯示 "第" + 計數 + "次"
  計數 = 計數 + 1
結束當
// expect: show: 第1次
// expect: show: 第2次
// expect: show: 第3次
// Nested loops: the inner loop is started afresh on every outer pass.
外 = 1
While 外 <= 2
  內 = 1
  while 內 <= 2
    顯示 "" + 外 + "-" + 內
    內 = 內 + 1
  EndWhile
  外 = 外 + 1
Endwhile
// expect: show: 1-1
// expect: show: 1-2
// expect: show: 2-1
// expect: show: 2-2
// False at the first test: the body runs no time, and a nested loop in the
// skipped body is passed over with its own end.
當 1 > 2
  當 1 < 2
    顯示 "不該出現"
  結束當
  顯示 "不該出現"
結束當
顯示 "跳過整個迴圈"
// expect: show: 跳過整個迴圈
// Connectors in the condition; the body ends the loop through the condition.
找到 = 0
位置 = 0
WHILE 找到 = 0 且 位置 < 10
  位置 = 位置 + 1
  如果 (位置 * 位置) > 20 就
    找到 = 1
  結束如果
ENDWHILE
顯示 位置
// expect: show: 5
// A for loop and a subroutine call inside a while body return to their own heads.
輪 = 0
當 輪 < 2
  輪 = 輪 + 1
  從 k = 1 到 2
    執行 報告
  下一個
結束當
顯示 "完"
// expect: show: 1.1
// expect: show: 1.2
// expect: show: 2.1
// expect: show: 2.2
// expect: show: 完
// A loop left by a return stays on the stack, and its head, run again, does not
// push it again: its end line then goes back to the loop on top of the stack,
// here the caller's loop.
旗 = 0
執行 子
顯示 "回到主程式"
圈 = 0
當 圈 < 2
  圈 = 圈 + 1
  顯示 "外圈" + 圈
  執行 子
  顯示 "不該出現"
結束當
// expect: show: 回到主程式
// expect: show: 外圈1
// expect: show: 子的本體
// expect: show: 外圈2
// expect: show: 子的本體
結束程式
// args: --max-steps 1000

副程式 報告
  顯示 "" + 輪 + "." + k
結束副程式

副程式 子
  當 1 = 1
    如果 旗 = 0 就
      旗 = 1
      結束副程式
    結束如果
    顯示 "子的本體"
  結束當
結束副程式
