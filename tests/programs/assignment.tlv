// Assignment: half- and full-width equals, the empty right-hand side, case.
// (Names such as "A" or "B" alone would be read as statement words: "PLAYMEDIA "
// holds "A " and "ENDSUB " holds "B ".)
甲 = 5
顯示 甲
// expect: show: 5
甲 ＝ 甲 + 2
顯示 甲
// expect: show: 7
乙 =
顯示 乙
// expect: show: 0
Ab1 = 1
ab1 = 2
顯示 Ab1 * 10 + ab1
// expect: show: 12
名字 = "小明"
顯示 "我是" + 名字
// expect: show: 我是小明
價錢 = 2.5
顯示 價錢 * 3
// expect: show: 7.5
// A misspelt statement word is a line that does nothing.
顯視 "你好"
// A name alone does nothing either.
甲
顯示 "done"
// expect: show: done
