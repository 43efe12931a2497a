// Subroutines: calls and returns through the return stack, how headers are found,
// the two messages, recursion, and a quit inside a subroutine.
執行 問候
顯示 "回到主程式"
// expect: show: 你好
// expect: show: 回到主程式
// English words, and the word 執行副程式 as a call.
Run Greet
執行副程式 問候
// expect: show: Hello
// expect: show: 你好
// A name with blanks inside is found by the whole name; blanks at its ends do not matter.
執行    畫 一 個 圈
// expect: show: 畫圈
// Letter case matters; an unknown name is reported and the run goes on.
Run greet
執行 不存在
// expect: show: 找不到副程式 [greet]
// expect: show: 找不到副程式 [不存在]
// Two headers with the same name: the first one is called.
執行 重複
// expect: show: 第一個
// A subroutine without an end line returns at the next header line.
執行 沒有結尾
// expect: show: 沒有結尾
// Recursion: one return per call, the last call first.
深度 = 3
執行 倒數
顯示 "倒數完"
// expect: show: 進入3
// expect: show: 進入2
// expect: show: 進入1
// expect: show: 離開
// expect: show: 離開
// expect: show: 離開
// expect: show: 倒數完
// No quit line here: the run reaches the first header, which returns with no
// open call.
顯示 "主程式完"
// expect: show: 主程式完
// expect: show: 您的程式發生了錯誤, 使得程式無法回到呼叫副程式的地方
副程式 問候
  顯示 "你好"
結束副程式
// expect: show: 你好
// expect: show: 您的程式發生了錯誤, 使得程式無法回到呼叫副程式的地方
// The next header returns again with no open call; the run goes on into its
// body, whose call to 收尾 quits.
副程式 落入
  顯示 "落入"
  執行 收尾
  顯示 "不該出現"
結束副程式
// expect: show: 您的程式發生了錯誤, 使得程式無法回到呼叫副程式的地方
// expect: show: 落入
// expect: show: 再見

Sub Greet
  Show "Hello"
EndSub

副程式 畫 一 個 圈  
  顯示 "畫圈"
結束副程式

副程式 重複
  顯示 "第一個"
結束副程式
副程式 重複
  顯示 "第二個"
結束副程式

副程式 沒有結尾
  顯示 "沒有結尾"
副程式 倒數
  顯示 "進入" + 深度
  深度 = 深度 - 1
  如果 深度 > 0 就
    執行 倒數
  結束如果
  顯示 "離開"
結束副程式

副程式 收尾
  顯示 "再見"
  結束程式
結束副程式
