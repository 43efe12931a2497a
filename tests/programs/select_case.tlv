// Select blocks: every case tests its own condition, cases are not exclusive,
// and a false case skips to the next case line of its own select.
分數 = 85
// Whatever follows the select word is not evaluated (no unknown-variable message).
選擇 未知 + 1
條件 分數 >= 90
  顯示 "甲等"
條件 分數 >= 80
  顯示 "乙等"
條件 分數 >= 60
  顯示 "及格"
條件 分數 < 60
  顯示 "不及格"
結束選擇
// expect: show: 乙等
// expect: show: 及格
// No case holds: nothing runs up to the end of the select.
選擇
條件 分數 = 1
  顯示 "不該出現"
條件 分數 = 2
  顯示 "不該出現"
結束選擇
顯示 "沒有符合"
// expect: show: 沒有符合
// A case with an empty condition always holds; texts compare by equality.
名字 = "小明"
選擇 名字
條件 名字 = "小華"
  顯示 "不該出現"
條件 名字 ＝ "小明"
  顯示 "是小明"
條件
  顯示 "其他情形也跑"
結束選擇
// expect: show: 是小明
// expect: show: 其他情形也跑
// A false case in front of a nested select skips the nested select whole,
// its case lines and its end included, and stops at its own next case.
選擇
條件 分數 > 100
  選擇
  條件 1 = 1
    顯示 "不該出現"
  條件 2 = 2
    顯示 "不該出現"
  結束選擇
  顯示 "不該出現"
條件 分數 = 85
  顯示 "外層第二個條件"
  選擇
  條件 分數 > 50
    顯示 "內層條件"
  條件 分數 > 500
    顯示 "不該出現"
  結束選擇
結束選擇
// expect: show: 外層第二個條件
// expect: show: 內層條件
// The English words work alike.
Select
Case 分數 < 100
  Show "Case"
Case 分數 > 100
  Show "不該出現"
EndCase
// expect: show: Case
顯示 "結束"
// expect: show: 結束
