// A program saved in Big5: the runner runs its bytes as they are.
// answer: 小華
輸入 "名字" 名字
// expect: input: 輸入資料的對話框 | 名字 -> 小華
顯示 "歡迎, " + 名字 + ". 許功蓋"
// expect: show: 歡迎, 小華. 許功蓋
