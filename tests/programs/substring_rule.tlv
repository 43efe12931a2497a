// What follows from matching a line's first word anywhere inside a keyword list:
// tails of listed words are statements, one-letter names can be statements, and
// the block scans see only the lists of their own block.
// "示" is the tail of 顯示.
示 "示也是顯示"
// expect: show: 示也是顯示
// "m" is a comment (through "Rem"): nothing is stored.
m = 5
顯示 m
// expect: show: 你的程式發生了錯誤, 找不到變數 m
// expect: show: 0
// "t" is an input statement (through "Input"): "=" and "3" are taken as names.
t = 3
// answer: 甲
// answer: 乙
// expect: input: 輸入資料的對話框 | 請輸入 = -> 甲
// expect: input: 輸入資料的對話框 | 請輸入 = -> 乙
// A concatenation looks operators and bare numbers up as names.
顯示 "" = 3
// expect: show: 甲乙
// The statement word must end at a delimiter; a tab in front is part of the word,
// a full-width blank is not; letter case must match a listed form exactly.
顯示"不該出現"
顯示(1+2)
// expect: show: 3
	顯示 "不該出現"
　顯示 "全形空白"
// expect: show: 全形空白
sHow "不該出現"
/ a line that begins with "/" is a comment too
// The choice function written as a line is the select statement: nothing is asked.
選擇("問題",2,"甲","乙")
// In a skipped while body, "e" (a line-drawing statement when run) counts as a
// nested while, so the loop's own end is taken as its end.
當 1 > 2
  e 0, 0, 5, 5, 0, 1
結束當
顯示 "不該出現"
結束當
顯示 "while 之後"
// expect: show: while 之後
// In a skipped then-part, "e" stops the scan like an else line.
如果 1 > 2 就
  顯示 "不該出現"
  e 0, 0, 5, 5, 0, 1
  顯示 "e 之後"
結束如果
// expect: show: e 之後
// In a false case, "e" stops the scan like a case line: it is run (it draws) and
// so is the rest of the body.
選擇
條件 1 > 2
  顯示 "不該出現"
  e 0, 0, 5, 5, 0, 1
  顯示 "case 的 e 之後"
結束選擇
// expect: show: case 的 e 之後
// "Case" occurs in "EndCase ": in a skipped nested English select, its first case
// line closes it, and its second case line is taken as a case of the outer select.
選擇
條件 1 > 2
  Select
  Case 1 = 1
    顯示 "不該出現"
  Case 2 = 2
    顯示 "內層第二個"
  EndCase
條件 2 = 2
  顯示 "外層第二個"
結束選擇
// expect: show: 內層第二個
// expect: show: 外層第二個
// Lists are searched byte by byte: the character 洁 (Big5 CF A1) counts as an
// operator, since its bytes occur across ＋ and － (A1 CF A1 D0), so it ends a
// word: the line below is "甲" followed by text that is no assignment.
甲 = "前"
甲洁乙 = 5
顯示 "" + 甲洁乙
// expect: show: 前
// A header is found by a first word that occurs in "副程式 Sub sub SUB " with no
// blank added: "b" will do, and run as a line it returns like an end line.
執行 短名
顯示 "回來了"
// expect: show: b 開頭的副程式
// expect: show: 回來了
// "程式" is the tail of 結束程式: this line ends the run.
程式 = 1
顯示 "不該出現"

b 短名
  顯示 "b 開頭的副程式"
結束副程式
