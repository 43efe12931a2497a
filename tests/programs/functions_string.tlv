// String functions count characters (a Chinese character is one), except 包含,
// which gives a byte position. Their results are texts.
顯示 左("張先生",1)
// expect: show: 張
顯示 右("張先生",2)
// expect: show: 先生
顯示 Left("abc",5)
// expect: show: abc
空 = 左("abc",0)
顯示 "[" + 空 + "]"
// expect: show: []
空 = right("abc",-1)
顯示 "[" + 空 + "]"
// expect: show: []
顯示 取字串("你要找張先生嗎?",4,3)
// expect: show: 張先生
顯示 StrCopy("abcdef",2,3)
// expect: show: bcd
顯示 StringCopy("abcdef",5,9)
// expect: show: ef
顯示 取字串("abc",0,2)
// expect: show: a
空 = 取字串("abc",4,1)
顯示 "[" + 空 + "]"
// expect: show: []
顯示 長度("您好嗎?") + Length("中c") * 10
// expect: show: 24
顯示 長度("")
// expect: show: 0
// Plain numbers reach a function as written; expressions and variables are evaluated.
顯示 長度(12345)
// expect: show: 5
顯示 長度(007) + 長度(2.50) * 10
// expect: show: 43
顯示 長度(12abc) + 長度(1e5) * 10 + 長度(1e5 + 0) * 100
// expect: show: 635
顯示 長度("3.0")
// expect: show: 3
甲 = "3.0"
顯示 長度(甲)
// expect: show: 1
甲 = "hello"
顯示 長度(甲)
// expect: show: 5
顯示 長度(1+1)
// expect: show: 1
顯示 包含("先","你是張先生")
// expect: show: 7
顯示 包含("c","中c") + At("c","abc") * 10
// expect: show: 33
顯示 包含("x","abc") + 包含("","abc")
// expect: show: 0
// A text result starts a concatenation: what follows is joined, and a "+ 1"
// adds nothing, since the operator and the bare number are read as names.
顯示 左(12345,2) + 1
// expect: show: 12
顯示 左("abc",2) + "!"
// expect: show: ab!
// Arguments share one array: 長度 writes "xy" into the first slot before
// 取字串 reads it.
顯示 取字串("abcdef", 長度("xy"), 3)
// expect: show: y
// A variable with a value hides the function of the same name: 年() is then the
// variable followed by the group (), whose value is 0.
年 = "去年"
顯示 年()
// expect: show: 去年0
// The same line calls the function until the variable gets a value.
從 k = 1 到 2
  顯示 取整數(2.5)
  取整數 = "變數"
下一個
// expect: show: 2
// expect: show: 變數2.5
// Characters are walked as Big5 pairs: the second byte of 回 and 英 is "^", of 許
// and 功 a backslash, and neither splits a word or a text.
英文 = 5
顯示 英文 * 2
// expect: show: 10
顯示 左("回家",1) + "許功蓋"
// expect: show: 回許功蓋
顯示 長度("許功蓋回") + 包含("回","來回") * 10
// expect: show: 34
