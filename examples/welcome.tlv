// 歡迎使用 Tolvik: 一個用來比較大小的程式
// Welcome to Tolvik: a program that compares two ages.
輸入 "請輸入爸爸的年齡" 爸爸, "請輸入媽媽的年齡" 媽媽
BB = 爸爸 * 100
如果  爸爸 > 媽媽  就
  顯示 "爸爸比較老"
要不然
  顯示 "媽媽比較老, 或是一樣大"
結束如果
顯示 "爸爸年齡的100倍是 "+BB+" 歲"
