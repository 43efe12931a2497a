// Subroutines and recursion
// Sub name ... EndSub is a "subroutine": a piece of program with a name, done by Run name.
// A subroutine can also run itself: that is called "recursion". Like two mirrors
// facing each other, it goes on layer after layer, but it must stop some time!

// 1. A factorial by recursion: the factorial of 5 is 1 × 2 × 3 × 4 × 5
Input "Please type a number from 1 to 12:" number
If number < 1 Then
  number = 1
Endif
If number > 12 Then
  number = 12
Endif
asked = number
Run Factorial
Show "The factorial of " + asked + " is " + result

// 2. A tree by recursion: at the tip of each branch, two smaller branches grow
BackGround "White"
SetFont "Times New Roman", 28, "Green", "粗體"
TextOut 360, 20, "A tree grown by recursion"
branchX = 500
branchY = 700
angle = 0
size = 150
depth = 1
branches = 0
Run Tree
Show "The tree has grown! Count them: it has " + branches + " branches."
// The main program ends here; below are the subroutines
Quit

// Subroutine Factorial: to work out the factorial of number, first ask itself for
// the factorial of (number - 1), then multiply by number
Sub Factorial
  If number = 1 Then
    result = 1
  Else
    number = number - 1
    Run Factorial
    number = number + 1
    result = result * number
  Endif
EndSub

// Subroutine Tree: from (branchX, branchY), draw a branch size long towards angle
Sub Tree
  endX = branchX + size * Sin(angle)
  endY = branchY - size * Cos(angle)
  // Line wants whole numbers, so Int takes the decimals away
  fromX = Int(branchX)
  fromY = Int(branchY)
  toX = Int(endX)
  toY = Int(endY)
  lineWidth = 9 - depth
  If depth > 5 Then
    Line fromX, fromY, toX, toY, "Green", lineWidth
  Else
    Line fromX, fromY, toX, toY, "Maroon", lineWidth
  Endif
  branches = branches + 1
  // Refresh after each branch, to watch the tree grow branch by branch
  Refresh
  If depth < 7 Then
    // Go to the tip of the branch, make branches a bit shorter, grow left, then right
    branchX = endX
    branchY = endY
    size = size * 0.7
    depth = depth + 1
    angle = angle - 0.45
    Run Tree
    angle = angle + 0.9
    Run Tree
    // Put everything back as it was, at the start of this branch
    angle = angle - 0.45
    depth = depth - 1
    size = size / 0.7
    branchX = branchX - size * Sin(angle)
    branchY = branchY + size * Cos(angle)
  Endif
EndSub
