// Mouse painting: click point after point, and they join into lines
// Mouse("pointX","pointY") waits for a mouse click, then puts the place clicked
// into pointX and pointY.
// The row at the top holds buttons: click a colour to change the pen's colour,
// "Lift pen" to start again somewhere else, and "Done" to finish.

thickness = Select("How thick is your pen?",3,"thin","middle","thick")
penWidth = 2
If thickness = "middle" Then
  penWidth = 5
Endif
If thickness = "thick" Then
  penWidth = 10
Endif

// Draw the buttons at the top
BackGround "White"
SetFont "Arial", 18, "Black"
// Text gets the last fill colour behind it, so write the help while the background is white.
// Text written on the screen cannot hold a normal comma "," (commas separate the
// arguments), so this sentence has none
TextOut 520, 12, "Click on the white paper below to draw!"
Rect 0, 0, 90, 44, "Black", "Lime", 2
TextOut 20, 12, "Done"
Rect 100, 0, 190, 44, "Black", "Silver", 2
TextOut 106, 12, "Lift pen"
Rect 200, 0, 250, 44, "Black", "Red", 2
Rect 250, 0, 300, 44, "Black", "Yellow", 2
Rect 300, 0, 350, 44, "Black", "Green", 2
Rect 350, 0, 400, 44, "Black", "Blue", 2
Rect 400, 0, 450, 44, "Black", "Purple", 2
Rect 450, 0, 500, 44, "Black", "Black", 2
Line 0, 48, 1100, 48, "Gray", 2

penColor = "Black"
hasStart = "no"
finished = "no"
While finished = "no"
  Mouse("pointX","pointY")
  If pointY < 46 Then
    // A button at the top was clicked
    Select
      Case pointX < 90
        finished = "yes"
      Case pointX > 100 And pointX < 190
        hasStart = "no"
      Case pointX > 200 And pointX < 250
        penColor = "Red"
      Case pointX > 250 And pointX < 300
        penColor = "Yellow"
      Case pointX > 300 And pointX < 350
        penColor = "Green"
      Case pointX > 350 And pointX < 400
        penColor = "Blue"
      Case pointX > 400 And pointX < 450
        penColor = "Purple"
      Case pointX > 450 And pointX < 500
        penColor = "Black"
    EndCase
  Else
    // The paper was clicked: draw a line from the last point to this one
    If hasStart = "yes" Then
      Line oldX, oldY, pointX, pointY, penColor, penWidth
    Else
      Circle pointX - 2, pointY - 2, pointX + 2, pointY + 2, penColor, penColor, 1
    Endif
    oldX = pointX
    oldY = pointY
    hasStart = "yes"
  Endif
EndWhile

// SaveToFile saves a part of the screen as a picture file in the examples' folder.
// AskYN gives the Chinese word "是" for yes.
If AskYN("Save your painting as my_painting.bmp?") = "是" Then
  SaveToFile(0, 50, 1000, 700, "my_painting.bmp")
  Show "Saved! ShowPic can show it again."
Endif
