// 數學小幫手 (這個程式用英文指令來寫)
// Sqrt 開根號, Power 次方, Log 取對數, Sin 正弦, Cos 餘弦, Tan 正割, Cotan 餘割,
// Int 取整數 (四捨五入), Mod 取餘數, Random 取亂數.
// 小提醒: 電腦算小數會有一點點誤差, 所以這裡都用「公分」, 再用 Int 變成整數.

// 1. 單數還是雙數? 除以 2 的餘數是 0 就是雙數
Input "請輸入一個整數:" myNumber
If Mod(myNumber, 2) = 0 Then
  Show "" + myNumber + " 是雙數"
Else
  Show "" + myNumber + " 是單數"
Endif

// 2. 梯子要多長? 牆高的平方 + 距離的平方 = 梯子的平方 (畢氏定理)
Input "牆有多高? (公分)" wall, "梯子的腳離牆多遠? (公分)" away
sum = Power(wall, 2) + Power(away, 2)
ladder = Int(Sqrt(sum))
Show "梯子大約要 " + ladder + " 公分長."

// 3. 一張 0.1 公釐厚的紙, 要對折幾次才會比 508 公尺高的台北 101 還高?
//    508 公尺 = 5080000 個 0.1 公釐; 對折 n 次就有 2 的 n 次方那麼厚
// 小提醒: 逗號會把參數分開, 所以有兩個參數的函數 (像 Log) 不能放在別的函數括號裡, 要先算好
logValue = Log(2, 5080000)
times = Int(logValue) + 1
layers = Power(2, times)
thickness = Int(layers / 10000)
Show "只要對折 " + times + " 次, 紙就有 " + thickness + " 公尺厚, 比 101 還高!"

// 4. 斜坡: 角度要換成「弧度」 (乘上 3.14159 / 180)
angle = 30 * 3.14159 / 180
height = Int(400 * Tan(angle))
Show "一條 400 公分遠、30 度的斜坡, 會爬高 " + height + " 公分."
distance = Int(100 * Cotan(angle))
Show "想用 30 度的斜坡爬高 100 公分, 要走 " + distance + " 公分遠."

// 5. 用 Sin 和 Cos 畫出波浪
BackGround "White"
SetFont "Arial", 18, "Black"
TextOut 20, 20, "Sin 正弦 (紅色)  Cos 餘弦 (藍色)"
Line 20, 300, 940, 300, "Gray", 1
oldX = 20
oldSin = 300
oldCos = 200
For degree = 0 To 720 Step 12
  newX = 20 + degree + degree / 4
  radian = degree * 3.14159 / 180
  newSin = Int(300 - 100 * Sin(radian))
  newCos = Int(300 - 100 * Cos(radian))
  Line oldX, oldSin, newX, newSin, "Red", 3
  Line oldX, oldCos, newX, newCos, "Blue", 3
  oldX = newX
  oldSin = newSin
  oldCos = newCos
Next

// 6. 擲骰子: Random(6) 會得到 1 到 6
dice = Random(6)
Show "擲出了 " + dice + " 點!"
// 函數要先算好放進變數, 寫在文字後面的函數不會被算出來
half1 = Int(2.5)
half2 = Int(3.5)
Show "Int 的四捨五入很特別: 2.5 變成 " + half1 + ", 3.5 變成 " + half2 + " (剛好一半時, 變成雙數)"
