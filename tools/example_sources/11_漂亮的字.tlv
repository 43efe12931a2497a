// 漂亮的字 (這個程式用英文指令來寫)
// SetFont 就是「設定字型」: 字型名字, 大小, 顏色, 然後是 "粗體", "斜體", "底線", "刪除線".
// 這四個樣式一定要放在自己的位置上, 不要的就空著, 像 SetFont "Arial", 20, "Red", , "斜體"
// TextOut 就是「螢幕輸出」: x, y, 要寫的字.

Input "請輸入你的名字:" myName
BackGround "White"

SetFont "標楷體", 40, "Red", "粗體"
TextOut 40, 20, "標楷體 粗體: " + myName

SetFont "新細明體", 32, "Blue", , "斜體"
TextOut 40, 90, "新細明體 斜體: " + myName

SetFont "微軟正黑體", 32, "Green", , , "底線"
TextOut 40, 150, "微軟正黑體 底線: " + myName

SetFont "Courier New", 28, "Black", , , , "刪除線"
TextOut 40, 210, "Courier New 刪除線: " + myName

SetFont "Times New Roman", 36, "Purple", "粗體", "斜體"
TextOut 40, 260, "Times New Roman 粗體 斜體"

SetFont "Arial", 30, "Navy", "粗體", "斜體", "底線", "刪除線"
TextOut 40, 320, "Arial 全部的樣式都用上"

// 用「變數&號碼」可以拿到一整排變數: 號碼是 1 就是 color1, 是 2 就是 color2...
color1 = "Red"
color2 = "Fuchsia"
color3 = "Purple"
color4 = "Blue"
color5 = "Teal"
color6 = "Green"
color7 = "Olive"
number = 0
textLeft = 40
// Step 就是「累加」: 字的大小從 12 開始, 每次加 8
For fontSize = 12 To 60 Step 8
  number = number + 1
  SetFont "標楷體", fontSize, color&number, "粗體"
  TextOut textLeft, 420, "字"
  textLeft = textLeft + fontSize + 10
Next

SetFont "標楷體", 28, "Maroon"
TextOut 40, 520, "你最喜歡哪一種字型呢? " + myName
