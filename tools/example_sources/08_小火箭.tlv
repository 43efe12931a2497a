// 小火箭抓星星 (這個程式用英文指令來寫)
// 用方向鍵 ↑ ↓ ← → 開火箭去碰黃色的星星. 每按一次鍵用掉一格燃料, 按 Esc 結束.
// 學會: Inkey 讀鍵盤, Select ... Case ... EndCase 選擇要做的事,
//       SaveBlock 把畫好的火箭存起來, LoadBlock 把它「蓋印章」到新的位置.

// 1. 先在左上角畫一支火箭, 存進第 1 號區塊
BackGround "Black"
Circle 12, 0, 28, 24, "Red", "Red", 1
Rect 12, 12, 28, 50, "White", "Silver", 1
Circle 15, 18, 25, 28, "Navy", "Aqua", 1
Rect 4, 36, 12, 52, "Red", "Red", 1
Rect 28, 36, 36, 52, "Red", "Red", 1
Circle 14, 48, 26, 60, "Yellow", "Yellow", 1
SaveBlock(0, 0, 39, 59, 1)

// 2. 畫出太空: 用 Mod (取餘數) 把小星點撒在不同的地方
BackGround "Black"
For dot = 1 To 80
  dotX = Mod(dot * 373, 1000)
  dotY = Mod(dot * 211, 640) + 50
  Line dotX, dotY, dotX + 2, dotY, "White", 1
Next

rocketX = 480
rocketY = 560
fuel = 60
score = 0
playing = "yes"
starX = 700
starY = 200
Run DrawStar

While fuel > 0 And playing = "yes"
  // 用 LoadBlock 把存起來的火箭印在現在的位置
  LoadBlock(rocketX, rocketY, 1)
  Rect 0, 0, 420, 40, "Black", "Black", 1
  SetFont "Arial", 16, "White"
  TextOut 10, 10, "燃料 " + fuel + "    抓到的星星 " + score
  Refresh

  // Inkey(0) 會一直等, 直到你按下一個鍵
  key = Inkey(0)
  fuel = fuel - 1
  // 擦掉舊的火箭, 再算出新的位置
  Rect rocketX, rocketY, rocketX + 40, rocketY + 60, "Black", "Black", 1
  Select
    Case "上" = key
      rocketY = rocketY - 30
    Case "下" = key
      rocketY = rocketY + 30
    Case "左" = key
      rocketX = rocketX - 30
    Case "右" = key
      rocketX = rocketX + 30
    Case "Esc" = key
      playing = "no"
  EndCase
  // 不要讓火箭飛出畫面
  If rocketX < 0 Then
    rocketX = 0
  Endif
  If rocketX > 960 Then
    rocketX = 960
  Endif
  If rocketY < 50 Then
    rocketY = 50
  Endif
  If rocketY > 640 Then
    rocketY = 640
  Endif

  // 火箭的中心離星星夠近就算抓到 (用畢氏定理算距離的平方)
  dx = rocketX + 20 - starX
  dy = rocketY + 30 - starY
  near = dx * dx + dy * dy
  If near < 1600 Then
    score = score + 1
    Beep
    Run DrawStar
  Endif
EndWhile
LoadBlock(rocketX, rocketY, 1)

Show "飛行結束! 你抓到了 " + score + " 顆星星."
Quit

// 副程式: 擦掉舊的星星, 在新的地方畫一顆
Sub DrawStar
  Rect starX - 12, starY - 12, starX + 12, starY + 12, "Black", "Black", 1
  starX = Random(880) + 60
  starY = Mod(starX * 7, 540) + 90
  Circle starX - 10, starY - 10, starX + 10, starY + 10, "Yellow", "Yellow", 1
  Line starX - 16, starY, starX + 16, starY, "Yellow", 2
  Line starX, starY - 16, starX, starY + 16, "Yellow", 2
EndSub
