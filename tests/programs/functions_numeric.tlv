// Numeric functions and the arithmetic around them. Function results enter the
// caller's arithmetic, which works in single precision.
顯示 取餘數(14,3)
// expect: show: 2
顯示 取餘數(-7,3)
// expect: show: -1
顯示 Mod(7,-3) * 10 + 1
// expect: show: 11
顯示 次方(2,3) + Power(2,10)
// expect: show: 1032
顯示 次方(-2,3)
// expect: show: -8
顯示 次方(5,0) + 次方(0,3)
// expect: show: 1
顯示 次方(2,0.5)
// expect: show: 1.41421353816986
顯示 開根號(16)
// expect: show: 4
顯示 Sqrt(2)
// expect: show: 1.41421353816986
顯示 取對數(2,8)
// expect: show: 3
顯示 正弦(0) + 正割(0) + 餘弦(0)
// expect: show: 1
顯示 餘割(1)
// expect: show: 0.642092645168304
// A part of a listed name selects the first list that holds it: "Co" is 餘弦.
顯示 Co(0)
// expect: show: 1
// 取整數 rounds a half to the even neighbour; its argument may be an expression.
顯示 取整數(2.5)
// expect: show: 2
顯示 取整數(3.5)
// expect: show: 4
顯示 取整數(-2.5)
// expect: show: -2
顯示 Int(120/7)
// expect: show: 17
// Arguments share one array: the inner call of the second argument writes its
// own argument into the first slot, so 次方 gets 9 and 3.
顯示 次方(2, 開根號(9))
// expect: show: 729
// With no comma inside, a nested first argument is fine.
顯示 取餘數(取整數(17.6), 5)
// expect: show: 3
// After a text, a function is not called: only its group is evaluated.
顯示 "值" + 開根號(16)
// expect: show: 值16
// An unknown function is no error: it gives the empty text.
值 = 沒有這個函數(5)
顯示 "[" + 值 + "]"
// expect: show: []
// Random numbers are whole numbers from 1 to n; n of 1, 0 or less gives 1.
顯示 取亂數(1) + Random(0) + 取亂數(-5)
// expect: show: 3
從 i = 1 到 30
  骰 = 取亂數(6)
  如果 骰 < 1 或 骰 > 6 或 取整數(骰) <> 骰 就
    顯示 "超出範圍 " + 骰
  結束如果
下一個
// Date and time fields read the clock.
選擇
條件 年() > 2000 且 年() < 3000 且 長度(年()) = 4
  顯示 "年"
條件 月() >= 1 且 Month() <= 12
  顯示 "月"
條件 日() >= 1 且 day() <= 31
  顯示 "日"
條件 時() >= 0 且 HOUR() <= 23
  顯示 "時"
條件 分() >= 0 且 Minute() <= 59
  顯示 "分"
條件 秒() >= 0 且 second() <= 59 且 Second() <= 59
  顯示 "秒"
結束選擇
// expect: show: 年
// expect: show: 月
// expect: show: 日
// expect: show: 時
// expect: show: 分
// expect: show: 秒
