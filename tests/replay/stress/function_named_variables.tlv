// Variables named like functions: the word is then a number and its group a group
// of its own, in every place of a sum and a product.
x取整數 = 7
開根號 = 9
顯示 x取整數
顯示 x取整數(2) + 1
顯示 3 * x取整數(2) * 2 + 5
顯示 x取整數(2) * x取整數(3) / 2 - 1
顯示 10 - x取整數("a")
顯示 x取整數(2) + "b"
顯示 1 + x取整數
顯示 開根號(取整數(4)) * 2
顯示 取整數(開根號(16)) + 開根號(1) * 3
顯示 2 * 開根號(4) * 開根號(9) - 取整數(2.5)
