// ops: 600000
// A drawing statement in a loop: short red lines across the surface (run
// headless, as tolvik-run draws on a surface of 1024 by 768).
lines = 0
從 i = 1 到 600000
  left = 取餘數(i * 17, 990)
  top = 取餘數(i * 13, 760)
  畫線 left, top, left + 30, top, "紅色", 1
  lines = lines + 1
下一個
顯示 lines
