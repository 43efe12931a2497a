// Every face of the font table, a name no machine has, and Chinese and Latin mixed
// in every style: the picture must be the same whatever fonts a machine has.
背景 "白色"
y = 5
設定字型 "標楷體",16,"黑色"
螢幕輸出 10,y,"標楷體 Kai 你好 ABC 123 ★ ㄅㄆ 字"
y = y + 24
設定字型 "新細明體",12,"黑色"
螢幕輸出 10,y,"新細明體 Ming 你好 ABC 123"
y = y + 20
設定字型 "細明體",16,"紅色","粗體"
螢幕輸出 10,y,"細明體 粗體 你好 ABC"
y = y + 24
設定字型 "微軟正黑體",16,"綠色",,,"底線"
螢幕輸出 10,y,"微軟正黑體 底線 你好 ABC"
y = y + 24
設定字型 "MS Sans Serif",8,"黑色"
螢幕輸出 10,y,"MS Sans Serif 8 points 你好"
y = y + 16
設定字型 "arial",14,"藍色",,"斜體"
螢幕輸出 10,y,"arial italic 斜體 你好 ABC"
y = y + 24
設定字型 "Times New Roman",18,"紫色","粗體","斜體"
螢幕輸出 10,y,"Times New Roman bold italic 粗體斜體 字"
y = y + 30
設定字型 "Courier New",14,"黑色",,,,"刪除線"
螢幕輸出 10,y,"Courier New strike 刪除線 字"
y = y + 24
設定字型 "Tahoma",12,"黑色"
螢幕輸出 10,y,"Tahoma Verdana Segoe 你好"
y = y + 20
設定字型 "沒有這種字型",20,"紅色","粗體","斜體","底線","刪除線"
螢幕輸出 10,y,"沒有這種字型 No such font 全部的樣式"
y = y + 34
設定字型 "Georgia",24,"藍色","粗體"
螢幕輸出 10,y,"Georgia 24 粗體 ABC 字"
y = y + 40
設定字型 "標楷體",40,"紅色","粗體",,"底線"
畫方 600,400,620,410,"黑色","黃色",1
螢幕輸出 10,y,"大字 Big 40"
