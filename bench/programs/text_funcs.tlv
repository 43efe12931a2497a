// ops: 600000
// The text functions on one text in a loop: 左, 右, 取字串, 長度 and 包含.
// One call with two arguments per line: a comma inside a nested call splits the outer one.
word = "abcdefghijklmnopqrstuvwxyz"
total = 0
found = 0
從 i = 1 到 600000
  cut = 取餘數(i, 26) + 1
  head = 左(word, cut)
  tail = 右(word, cut)
  middle = 取字串(word, cut, 3)
  total = total + 長度(head) + 長度(tail)
  found = found + 包含(middle, word)
下一個
顯示 total
顯示 found
顯示 head + tail + middle
