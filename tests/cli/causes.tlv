// Variables not found, each for another cause, for the runner's explanations.
從 i = 1 到 2
下一個
顯示 i
如果 1 > 0 那麼
結束如果
顏色 = "藍色"
顯示 顏色
