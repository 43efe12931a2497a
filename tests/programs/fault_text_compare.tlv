// Only "=" compares texts; "<>" compares numbers, so a text operand ends the run.
// exit: 1
名字 = "小明"
如果 名字 = "小明" 就
  顯示 "等於"
結束如果
// expect: show: 等於
如果 名字 <> "小華" 就
  顯示 "不該出現"
結束如果
// expect: fault: '小明' is not a valid floating point value
