// An unknown variable is reported in a message box and the run goes on.
甲 = X + 1
// expect: show: 你的程式發生了錯誤, 找不到變數 X
乙 = 2^3
// expect: show: 你的程式發生了錯誤, 找不到變數 ^
顯示 "還在執行"
// expect: show: 還在執行
