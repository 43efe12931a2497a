// Toolbox: a program with a menu
// Select(...) makes the menu, and Select ... Case ... EndCase decides what to do.
// It also uses Beep, Internet (opens a web page) and RunSoft (starts another program).

uses = 0
going = "yes"
While going = "yes" And uses < 20
  todo = Select("Which tool would you like?",5,"What time is it","Beep","Look up a word","Open the calculator","Leave")
  Select todo
    Case todo = "What time is it"
      yearNow = Year()
      monthNow = Month()
      dayNow = Day()
      hourNow = Hour()
      // Right("0" + minutes, 2) makes 5 into "05"
      minuteNow = Minute()
      minuteText = Right("0" + minuteNow, 2)
      Show "Today is " + dayNow + "/" + monthNow + "/" + yearNow + " and the time is " + hourNow + ":" + minuteText + "."
    Case todo = "Beep"
      Beep
    Case todo = "Look up a word"
      word = Input("Which word shall I look up?")
      // Internet can be followed by an address, or by a variable holding one
      address = "https://en.wiktionary.org/wiki/" + word
      Internet address
    Case todo = "Open the calculator"
      // RunSoft starts another program on the computer; on your computer the
      // calculator may have another name
      RunSoft "gnome-calculator"
    Case todo = "Leave"
      going = "no"
  EndCase
  uses = uses + 1
EndWhile
Show "The toolbox is packed away. Goodbye!"
