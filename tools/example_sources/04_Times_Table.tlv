// The times table
// Learn about "a loop inside a loop": a For ... Next inside another For ... Next.

Input "Which number do you like best? Type 1 to 9:" favorite

BackGround "White"
// The font styles are written in Chinese: "粗體" is bold
SetFont "Arial", 28, "Navy", "粗體"
TextOut 380, 20, "Times Table"
SetFont "Arial", 15, "Black"

// The outer loop: number counts from 1 to 9, one column for each number
For number = 1 To 9
  // The inner loop: times also counts from 1 to 9, the nine boxes of the column
  For times = 1 To 9
    cellLeft = 20 + (number - 1) * 108
    cellTop = 90 + (times - 1) * 62
    cellRight = cellLeft + 104
    cellBottom = cellTop + 58
    answer = number * times
    // Your favourite number is pink; the other boxes take turns in yellow and sky blue
    If number = favorite Then
      cellColor = "Fuchsia"
    Else
      If Mod(times, 2) = 0 Then
        cellColor = "Yellow"
      Else
        cellColor = "Aqua"
      Endif
    Endif
    Rect cellLeft, cellTop, cellRight, cellBottom, "Navy", cellColor, 2
    // Begin the text with an empty "", so the numbers after it are joined one by one
    TextOut cellLeft + 6, cellTop + 18, "" + number + " × " + times + " = " + answer
  Next
  // Refresh after each column, and watch the table grow column by column
  Refresh
  // Inkey(150) here makes the program wait 0.15 seconds, so the drawing is slower
  waitKey = Inkey(150)
Next

Show "The times table is ready! When you have looked at it, press any key."
Pause
