// 九九乘法表 (這個程式用英文指令來寫)
// 學會「迴圈裡面還有迴圈」: For ... Next 裡面再放一個 For ... Next.
// For 就是「從」, Next 就是「下一個」, TextOut 就是「螢幕輸出」.

Input "你最喜歡哪一個數字? 請輸入 1 到 9:" favorite

BackGround "White"
SetFont "標楷體", 28, "Navy", "粗體"
TextOut 330, 20, "九九乘法表 Times Table"
SetFont "Arial", 15, "Black"

// 外面的迴圈: number 從 1 數到 9, 每一個數字畫一直行
For number = 1 To 9
  // 裡面的迴圈: times 也從 1 數到 9, 畫出這一行的九個格子
  For times = 1 To 9
    cellLeft = 20 + (number - 1) * 108
    cellTop = 90 + (times - 1) * 62
    cellRight = cellLeft + 104
    cellBottom = cellTop + 58
    answer = number * times
    // 你最喜歡的數字用粉紅色, 其他的格子黃色和天藍色輪流
    If number = favorite Then
      cellColor = "Fuchsia"
    Else
      If Mod(times, 2) = 0 Then
        cellColor = "Yellow"
      Else
        cellColor = "Aqua"
      Endif
    Endif
    Rect cellLeft, cellTop, cellRight, cellBottom, "Navy", cellColor, 2
    // 文字開頭先放一個空的 "", 後面的數字才會一個一個接起來
    TextOut cellLeft + 6, cellTop + 18, "" + number + " × " + times + " = " + answer
  Next
  // 每畫好一行就「更新畫面」, 你就會看到表一行一行長出來
  Refresh
  // Inkey(150) 在這裡是讓程式停 0.15 秒, 畫慢一點比較好看
  waitKey = Inkey(150)
Next

Show "九九乘法表畫好了! 看完請按任何一個鍵."
Pause
