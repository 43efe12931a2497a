// The functions that ask the user: 輸入, 詢問是否, 選擇, 按鍵 and 滑鼠.
// 輸入 has its own caption and gives the typed text unevaluated.
名字 = 輸入("你叫什麼名字?")
// answer: 小明
// expect: input: Tolvik輸入視窗 | 你叫什麼名字? -> 小明
顯示 "你好, " + 名字
// expect: show: 你好, 小明
算式 = Input("算式?")
// answer: 12+3
// expect: input: Tolvik輸入視窗 | 算式? -> 12+3
顯示 "" + 算式
// expect: show: 12+3
名字 = INPUT("再一次?")
// answer: <cancel>
// expect: input: Tolvik輸入視窗 | 再一次? -> <cancel>
顯示 "[" + 名字 + "]"
// expect: show: []
// A typed quote ends the quoted result early.
引號 = 輸入("引號?")
// answer: ab"cd
// expect: input: Tolvik輸入視窗 | 引號? -> ab"cd
顯示 "" + 引號
// expect: show: ab
// What follows the inner quote is read as more of the concatenation.
引號 = 輸入("引號?")
// answer: ab"(1+2)+"
// expect: input: Tolvik輸入視窗 | 引號? -> ab"(1+2)+"
顯示 "" + 引號
// expect: show: ab3
// Lower-case "input" names no function: nothing is asked.
值 = input("?")
顯示 "[" + 值 + "]"
// expect: show: []
// 詢問是否 gives the text 是 or 否.
如果 詢問是否("再玩一次?") = "是" 就
  顯示 "再玩"
要不然
  顯示 "不玩"
結束如果
// answer: 是
// expect: ask: 再玩一次? -> 是
// expect: show: 再玩
回答 = AskYN("確定?")
// answer: 否
// expect: ask: 確定? -> 否
顯示 回答
// expect: show: 否
// 選擇: the question, the number of choices, the choices; the answer may be
// one of them or any typed text.
身分 = 選擇("請問你是?",2,"男生","女生")
// answer: 女生
// expect: choose: 請問你是? | 男生 | 女生 -> 女生
顯示 身分
// expect: show: 女生
身分 = Select("請問你是?",2,"男生","女生")
// answer: 老師
// expect: choose: 請問你是? | 男生 | 女生 -> 老師
顯示 身分
// expect: show: 老師
// Asking for more choices than given lists what earlier calls left in the slots,
// never beyond the last slot.
數 = 選擇("數字?",10,"1","2","3","4","5","6","7","8","9","10")
// answer: 5
// expect: choose: 數字? | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 -> 5
數 = 選擇("再選?",20,"甲")
// answer: 9
// expect: choose: 再選? | 甲 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 -> 9
顯示 數 * 2
// expect: show: 18
// 按鍵: 0 waits without a time-out; a negative time-out waits too.
鍵 = 按鍵(0)
// answer: Enter
// expect: key: 0 -> Enter
顯示 鍵
// expect: show: Enter
鍵 = Inkey(500)
// answer: 沒有
// expect: key: 500 -> 沒有
顯示 鍵
// expect: show: 沒有
鍵 = inkey(-5)
// answer: 上
// expect: key: 0 -> 上
顯示 鍵
// expect: show: 上
// An empty group writes no slot: the time-out is what slot 0 still holds.
取餘數(300,7)
鍵 = 按鍵()
// answer: A
// expect: key: 300 -> A
顯示 鍵
// expect: show: A
// Written as a statement, the key is waited for and dropped.
按鍵(0)
// answer: 空白
// expect: key: 0 -> 空白
// 滑鼠 stores the point under the names its arguments evaluate to.
滑鼠("XX","YY")
// answer: 120,45
// expect: mouse: -> 120,45
顯示 XX + YY
// expect: show: 165
名甲 = "座標甲"
名乙 = "座標乙"
Mouse(名甲, 名乙)
// answer: 3,4
// expect: mouse: -> 3,4
顯示 座標甲 * 10 + 座標乙
// expect: show: 34
// Asked for no choices, the dialog lists nothing but its box still shows the
// first choice given; confirming at once (the answers have run out) gives it.
甲 = 選擇("空的?",0,"預設")
// expect: choose: 空的? -> 預設
顯示 "[" + 甲 + "]"
// expect: show: [預設]
