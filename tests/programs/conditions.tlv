// Conditions, each tested by a case of one select (cases are not exclusive, so
// every case whose condition holds shows its label, and only those).
甲 = 7
零 = 0
二 = 2
負 = -3
名字 = "小明"
選擇
條件 甲 > 5
  顯示 "01"
條件 甲 小於 5
  顯示 "02 不該出現"
條件 甲>5
  顯示 "03"
條件 甲<>8 且 甲<=7 且 甲>=7
  顯示 "04"
條件 甲 <> 7 或 甲 不大於 6
  顯示 "05 不該出現"
條件 甲 >= 7
  顯示 "06"
條件 甲 <= 6
  顯示 "07 不該出現"
條件 甲 不小於 8
  顯示 "08 不該出現"
條件 甲 不等於 8
  顯示 "09"
條件 負 < 0
  顯示 "10"
條件 名字 = "小明"
  顯示 "11"
條件 名字 ＝ "小華"
  顯示 "12 不該出現"
條件 5 = 5.0
  顯示 "13"
條件 "Yes" = "yes"
  顯示 "14 不該出現"
// Connectors have no precedence and group to the right: X 且 Y 或 Z is X and (Y or Z).
條件 零 > 1 且 零 > 1 或 二 > 1
  顯示 "15 不該出現"
條件 (零 > 1 且 零 > 1) 或 二 > 1
  顯示 "16"
條件 甲 = 7 而且 (零 = 1 或者 二 = 2)
  顯示 "17"
條件 甲 < 1 OR 甲 = 7
  顯示 "18"
條件 甲 > 1 AND 甲 < 3
  顯示 "19 不該出現"
// Evaluation stops at the connector that decides: the unknown word is never read.
條件 甲 > 1 或 未知 > 1
  顯示 "20"
條件 甲 < 1 and 未知 > 1
  顯示 "21 不該出現"
// Function calls are operands; a parenthesised group before a comparison is the
// left operand, otherwise a sub-condition.
條件 長度("abc") = 3
  顯示 "22"
條件 取餘數(甲,2) = 1 且 甲 = 取整數(7.4)
  顯示 "23"
條件 (甲 + 1) > 7
  顯示 "24"
條件 (甲 * 2) = 14 且 零 = 0
  顯示 "25"
// A word operator needs a delimiter after it: "大於5" is no operator, so the
// case tests equality with the empty right-hand side, whose value is 0.
條件 甲 大於5
  顯示 "26 不該出現"
條件 零 大於5
  顯示 "27"
// An unknown word is reported once and counts as 0.
條件 未知 = 0
  顯示 "28"
結束選擇
// expect: show: 01
// expect: show: 03
// expect: show: 04
// expect: show: 06
// expect: show: 09
// expect: show: 10
// expect: show: 11
// expect: show: 13
// expect: show: 16
// expect: show: 17
// expect: show: 18
// expect: show: 20
// expect: show: 22
// expect: show: 23
// expect: show: 24
// expect: show: 25
// expect: show: 27
// expect: show: 你的程式發生了錯誤, 找不到變數 未知
// expect: show: 28
