// The little rocket catches stars
// Fly the rocket with the arrow keys to touch the yellow stars. Each key press uses
// one unit of fuel; Esc ends the flight.
// Learn: Inkey reads the keyboard, Select ... Case ... EndCase chooses what to do,
//        SaveBlock keeps the rocket you drew, LoadBlock "stamps" it in a new place.
// The arrow keys have Chinese names: "上" up, "下" down, "左" left, "右" right.

// 1. Draw a rocket in the top left corner and keep it as block number 1
BackGround "Black"
Circle 12, 0, 28, 24, "Red", "Red", 1
Rect 12, 12, 28, 50, "White", "Silver", 1
Circle 15, 18, 25, 28, "Navy", "Aqua", 1
Rect 4, 36, 12, 52, "Red", "Red", 1
Rect 28, 36, 36, 52, "Red", "Red", 1
Circle 14, 48, 26, 60, "Yellow", "Yellow", 1
SaveBlock(0, 0, 39, 59, 1)

// 2. Draw outer space: Mod scatters little stars in different places
BackGround "Black"
For dot = 1 To 80
  dotX = Mod(dot * 373, 1000)
  dotY = Mod(dot * 211, 640) + 50
  Line dotX, dotY, dotX + 2, dotY, "White", 1
Next

rocketX = 480
rocketY = 560
fuel = 60
score = 0
playing = "yes"
starX = 700
starY = 200
Run DrawStar

While fuel > 0 And playing = "yes"
  // LoadBlock stamps the kept rocket at its place now
  LoadBlock(rocketX, rocketY, 1)
  Rect 0, 0, 420, 40, "Black", "Black", 1
  SetFont "Arial", 16, "White"
  TextOut 10, 10, "Fuel " + fuel + "    Stars caught " + score
  Refresh

  // Inkey(0) waits until you press a key
  key = Inkey(0)
  fuel = fuel - 1
  // Wipe out the old rocket, then work out the new place
  Rect rocketX, rocketY, rocketX + 40, rocketY + 60, "Black", "Black", 1
  Select
    Case "上" = key
      rocketY = rocketY - 30
    Case "下" = key
      rocketY = rocketY + 30
    Case "左" = key
      rocketX = rocketX - 30
    Case "右" = key
      rocketX = rocketX + 30
    Case "Esc" = key
      playing = "no"
  EndCase
  // Do not let the rocket fly off the screen
  If rocketX < 0 Then
    rocketX = 0
  Endif
  If rocketX > 960 Then
    rocketX = 960
  Endif
  If rocketY < 50 Then
    rocketY = 50
  Endif
  If rocketY > 640 Then
    rocketY = 640
  Endif

  // When the rocket's middle is near enough to the star, it is caught
  // (Pythagoras: the square of the distance)
  dx = rocketX + 20 - starX
  dy = rocketY + 30 - starY
  near = dx * dx + dy * dy
  If near < 1600 Then
    score = score + 1
    Beep
    Run DrawStar
  Endif
EndWhile
LoadBlock(rocketX, rocketY, 1)

Show "The flight is over! You caught " + score + " stars."
Quit

// Subroutine: wipe out the old star and draw one in a new place
Sub DrawStar
  Rect starX - 12, starY - 12, starX + 12, starY + 12, "Black", "Black", 1
  starX = Random(880) + 60
  starY = Mod(starX * 7, 540) + 90
  Circle starX - 10, starY - 10, starX + 10, starY + 10, "Yellow", "Yellow", 1
  Line starX - 16, starY, starX + 16, starY, "Yellow", 2
  Line starX, starY - 16, starX, starY + 16, "Yellow", 2
EndSub
