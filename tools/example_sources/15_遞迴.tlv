// 副程式和遞迴 (這個程式用英文指令來寫)
// Sub 名字 ... EndSub 是「副程式」: 一段有名字的程式, 用 Run 名字 叫它來做.
// 副程式也可以叫自己, 這就叫做「遞迴」. 就像照兩面對著的鏡子, 一層一層地做下去,
// 但是一定要有停下來的時候!

// 1. 用遞迴算階乘: 5 階乘就是 1 × 2 × 3 × 4 × 5
Input "請輸入一個 1 到 12 的數字:" number
If number < 1 Then
  number = 1
Endif
If number > 12 Then
  number = 12
Endif
asked = number
Run Factorial
Show "" + asked + " 階乘 = " + result

// 2. 用遞迴畫一棵樹: 每一根樹枝的尖端, 再長出兩根小一點的樹枝
BackGround "White"
SetFont "標楷體", 28, "Green", "粗體"
TextOut 360, 20, "遞迴長出來的樹"
branchX = 500
branchY = 700
angle = 0
size = 150
depth = 1
branches = 0
Run Tree
Show "樹長好了! 數數看, 它一共有 " + branches + " 根樹枝."
// 主程式到這裡結束, 下面都是副程式
Quit

// 副程式 Factorial: 想算 number 階乘, 先請自己算 (number - 1) 階乘, 再乘上 number
Sub Factorial
  If number = 1 Then
    result = 1
  Else
    number = number - 1
    Run Factorial
    number = number + 1
    result = result * number
  Endif
EndSub

// 副程式 Tree: 從 (branchX, branchY) 往 angle 的方向畫一根 size 長的樹枝
Sub Tree
  endX = branchX + size * Sin(angle)
  endY = branchY - size * Cos(angle)
  // 畫線 要整數的座標, 所以用 Int (取整數) 把小數去掉
  fromX = Int(branchX)
  fromY = Int(branchY)
  toX = Int(endX)
  toY = Int(endY)
  lineWidth = 9 - depth
  If depth > 5 Then
    Line fromX, fromY, toX, toY, "Green", lineWidth
  Else
    Line fromX, fromY, toX, toY, "Maroon", lineWidth
  Endif
  branches = branches + 1
  // 每畫一根就更新畫面, 看樹一根一根長出來
  Refresh
  If depth < 7 Then
    // 走到樹枝的尖端, 樹枝變短一點, 先往左長, 再往右長
    branchX = endX
    branchY = endY
    size = size * 0.7
    depth = depth + 1
    angle = angle - 0.45
    Run Tree
    angle = angle + 0.9
    Run Tree
    // 把東西都變回原來的樣子, 回到這根樹枝的起點
    angle = angle - 0.45
    depth = depth - 1
    size = size / 0.7
    branchX = branchX - size * Sin(angle)
    branchY = branchY + size * Cos(angle)
  Endif
EndSub
