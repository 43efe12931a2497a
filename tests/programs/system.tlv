// Beep, open an address, start a program: reported, never really done in tests.
嗶一聲
// expect: beep
上網 "http://www.example.com/?q=1"
// expect: open: http://www.example.com/?q=1
網址 = "https://tw.example.com/教學"
上網 網址
// expect: open: https://tw.example.com/教學
Internet "file.htm"
// expect: open: file.htm
執行軟體 "gedit 我的作品.txt"
// expect: exec: gedit 我的作品.txt
RunSoft "/bin/echo hello"
// expect: exec: /bin/echo hello
