// More traps, for the check in English: each warning's words are the runner's, but
// for the parts of the learner's lines it quotes.
顯示 "你好
畫圓 100,100,300,300,"紅色,5
執行 畫畫
選擇(1,2)
播放媒體 音樂.mid
如果 答對 就
結束如果
要不然 如果 x > 1 就
背景 藍
設定字型 "標楷體",40,"紅色","斜體"
從 i = 10 到 1
下一個
當 1 > 0
副程式 問候
顯示 "嗨"
結束副程式
