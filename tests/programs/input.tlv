// The input statement: quoted prompts, the default prompt, cancel.
輸入 "您的名字" 名字
// answer: 小明
// expect: input: 輸入資料的對話框 | 您的名字 -> 小明
顯示 "你好, " + 名字
// expect: show: 你好, 小明
輸入 "x" a, "y" b
// answer: 3
// answer: 4
// expect: input: 輸入資料的對話框 | x -> 3
// expect: input: 輸入資料的對話框 | y -> 4
顯示 a * b
// expect: show: 12
// Without a quoted prompt the first name makes it, and it stays for the rest.
輸入 c, d
// answer: 甲
// answer: 乙
// expect: input: 輸入資料的對話框 | 請輸入 c -> 甲
// expect: input: 輸入資料的對話框 | 請輸入 c -> 乙
顯示 c + d
// expect: show: 甲乙
// Cancel stores the empty text; the name then counts as unknown.
Input e
// answer: <cancel>
// expect: input: 輸入資料的對話框 | 請輸入 e -> <cancel>
顯示 "[" + e + "]"
// expect: show: []
// Only a prompt, or nothing at all: nothing is asked.
輸入 "沒有變數"
輸入
// When the answers run out, the box is cancelled.
輸入 "最後" f
// expect: input: 輸入資料的對話框 | 最後 -> <cancel>
