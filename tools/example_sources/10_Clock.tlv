// A ticking clock: draw a clock with hands from the computer's time
// Learn to read the time now with Year() Month() Day() Hour() Minute() Second(),
// and to find the tip of each hand with Sin and Cos (the maths of triangles,
// which you learn later: just play with it for now).
// The clock runs for one minute; press any key to stop it sooner.

yearNow = Year()
monthNow = Month()
dayNow = Day()
BackGround "Teal"
SetFont "Arial", 32, "White", "粗體"
TextOut 320, 40, "Today is " + dayNow + "/" + monthNow + "/" + yearNow

// One degree is 3.14159 / 180 radians; Sin and Cos want radians
radian = 3.14159 / 180

// First the clock face: a big circle, 12 marks and 12 numbers
Circle 300, 120, 700, 520, "Navy", "White", 6
SetFont "Arial", 20, "Navy", "粗體"
For hourMark = 1 To 12
  angle = hourMark * 30 * radian
  innerX = Int(500 + 170 * Sin(angle))
  innerY = Int(320 - 170 * Cos(angle))
  outerX = Int(500 + 192 * Sin(angle))
  outerY = Int(320 - 192 * Cos(angle))
  Line innerX, innerY, outerX, outerY, "Navy", 4
  labelX = Int(488 + 145 * Sin(angle))
  labelY = Int(308 - 145 * Cos(angle))
  TextOut labelX, labelY, hourMark
Next
// Keep the finished face; each second LoadBG brings it back, and new hands are drawn on it
SaveBG

ticks = 0
key = "沒有"
While ticks < 60 And "沒有" = key
  LoadBG
  seconds = Second()
  minutes = Minute()
  hours = Hour()
  // The hour hand: once round in 12 hours, 30 degrees an hour
  angle = (Mod(hours, 12) + minutes / 60) * 30 * radian
  handLength = 110
  handColor = "Black"
  handWidth = 10
  Run DrawHand
  // The minute hand: once round in 60 minutes, 6 degrees a minute
  angle = (minutes + seconds / 60) * 6 * radian
  handLength = 160
  handWidth = 6
  Run DrawHand
  // The second hand: a thin red one
  angle = seconds * 6 * radian
  handLength = 180
  handColor = "Red"
  handWidth = 2
  Run DrawHand
  Circle 490, 310, 510, 330, "Red", "Red", 1

  // The digital clock: Right("0" + minutes, 2) makes 5 into "05"
  hourText = Right("0" + hours, 2)
  minuteText = Right("0" + minutes, 2)
  secondText = Right("0" + seconds, 2)
  SetFont "Arial", 36, "Yellow", "粗體"
  Rect 360, 550, 640, 630, "White", "Navy", 2
  TextOut 405, 567, "" + hourText + ":" + minuteText + ":" + secondText

  Refresh
  key = Inkey(1000)
  ticks = ticks + 1
EndWhile
Show "The clock is taking a rest. Bye!"
Quit

// Subroutine: from the middle (500, 320), draw a hand handLength long towards angle
Sub DrawHand
  tipX = Int(500 + handLength * Sin(angle))
  tipY = Int(320 - handLength * Cos(angle))
  Line 500, 320, tipX, tipY, handColor, handWidth
EndSub
