// Text results of functions joined to the rest of their line: plain, with a quote
// inside, empty, Chinese, and answers that hold quotes.
名字 = 輸入("?")
顯示 左(名字, 3) + "x"
顯示 左(名字, 2) + "x"
顯示 右(名字, 2) + 1
顯示 取字串(名字, 2, 3) + 名字
顯示 左("許功蓋", 2) + "!"
顯示 左("", 2) + "y"
顯示 輸入("again") + "z"
甲 = 左(名字, 3) + 左(名字, 1)
顯示 甲
乙 = 右(名字, 1) + 左(名字, 2) + "w"
顯示 乙
丙 = 取字串("許功蓋", 2, 1) + 右("許功蓋", 1) + 長度(名字)
顯示 丙
顯示 長度(名字) + 1
顯示 包含("c", 名字)
顯示 左(名字, 9) + (1 + 2)
