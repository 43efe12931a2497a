// Frames per second of the run window: clear the screen, draw ten figures and
// show them with 更新畫面, again and again. bench/window_fps.sh runs it in the
// real window; the two 執行軟體 lines leave time stamps in the current folder.
// frames: 600
執行軟體 "sh -c "date +%s.%N > fps_start""
從 i = 1 到 600
  背景 "白色"
  px = i * 2
  畫方 px, 100, px + 300, 400, "藍色", "綠色", 3
  畫圓 px + 50, 150, px + 250, 350, "紅色", "黃色", 2
  畫線 0, 0, px + 600, 1000, "黑色", 1
  畫線 1900 - px, 0, px, 1070, "紫色", 5
  畫方 1200 - px, 500, 1500 - px, 900, "黑色", "天藍色", 1
  畫圓 1000, 100 + i, 1400, 400 + i, "深藍色", "粉紅色", 4
  畫方 20, 20, 20 + i, 60, "灰色", "銀色", 1
  畫圓 px, 700, px + 100, 800, "咖啡色", "淺綠色", 1
  畫線 0, 1079 - i, 1919, i, "綠色", 2
  畫方 900, 900, 1000 + px, 1050, "紅色", "橄欖色", 2
  更新畫面
下一個
執行軟體 "sh -c "date +%s.%N > fps_end""
