// If blocks: the then-endings, both branches, nested blocks in skipped parts,
// and the shapes that are not balanced.
甲 = 7
// "就", "Then" (any case: the last four characters go) and no ending at all.
如果 甲 > 5 就
  顯示 "就"
結束如果
// expect: show: 就
If 甲 > 5 Then
  顯示 "Then"
Endif
// expect: show: Then
if 甲 > 5 then
  顯示 "then"
endif
// expect: show: then
如果 甲 > 5
  顯示 "沒有結尾字"
結束如果
// expect: show: 沒有結尾字
// A last character "n" cuts four characters whatever they are: "乙 = John"
// tests 乙 against the empty right-hand side, whose value is 0.
乙 = 0
If 乙 = John
  顯示 "John 被切掉"
ENDIF
// expect: show: John 被切掉
// A false condition without an else skips the whole then-part.
如果 甲 < 5 就
  顯示 "不該出現"
結束如果
// The empty condition is true.
如果 就
  顯示 "空條件"
結束如果
// expect: show: 空條件
// False with an else: the else-part runs, then the run goes on after the end.
如果 甲 < 5 就
  顯示 "不該出現"
要不然
  顯示 "要不然"
結束如果
顯示 "之後"
// expect: show: 要不然
// expect: show: 之後
// True with an else: the else-part is skipped.
如果 甲 = 7 就
  顯示 "則"
要不然
  顯示 "不該出現"
結束如果
// expect: show: 則
// A skipped then-part holding a whole nested if (with its own else) is passed
// over; the outer else is found.
如果 甲 < 0 就
  如果 甲 > 0 就
    顯示 "不該出現"
  要不然
    顯示 "不該出現"
  結束如果
要不然
  顯示 "外層要不然"
結束如果
// expect: show: 外層要不然
// A running then-part with a nested if whose else runs; the outer else then
// skips its part, which holds another nested if.
如果 甲 > 0 就
  如果 甲 > 100 就
    顯示 "不該出現"
  要不然
    顯示 "內層要不然"
  結束如果
要不然
  如果 甲 > 0 就
    顯示 "不該出現"
  結束如果
  顯示 "不該出現"
結束如果
// expect: show: 內層要不然
// Two else lines at one level: the first one is where a false condition goes on,
// the second one skips to the end.
If 甲 < 0 Then
  顯示 "不該出現"
Else
  顯示 "第一個要不然"
ELSE
  顯示 "不該出現"
Endif
// expect: show: 第一個要不然
// An else without its if skips to the next end of if; a lone end of if does nothing.
要不然
  顯示 "不該出現"
結束如果
結束如果
顯示 "完"
// expect: show: 完
// A skip that finds no end of if runs into the end of the program, which ends
// the run normally.
如果 甲 < 0 就
  顯示 "不該出現"
