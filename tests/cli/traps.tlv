// A program with the traps --check marks, for the runner's check test.
顏色 = "紅色"
如果 1 > 0 那麼
顯示"你好"
結束如果
