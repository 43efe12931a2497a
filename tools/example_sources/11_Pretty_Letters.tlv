// Pretty letters
// SetFont: the font's name, its size, its colour, then the styles written in Chinese:
// "粗體" bold, "斜體" italic, "底線" underline, "刪除線" strike-out.
// Each style has its own place; leave out the ones you do not want, like
// SetFont "Arial", 20, "Red", , "斜體"
// TextOut: x, y, the text to write.

Input "Please type your name:" myName
BackGround "White"

SetFont "Arial", 40, "Red", "粗體"
TextOut 40, 20, "Arial bold: " + myName

SetFont "Times New Roman", 32, "Blue", , "斜體"
TextOut 40, 90, "Times New Roman italic: " + myName

SetFont "Arial", 32, "Green", , , "底線"
TextOut 40, 150, "Arial underlined: " + myName

SetFont "Courier New", 28, "Black", , , , "刪除線"
TextOut 40, 210, "Courier New struck out: " + myName

SetFont "Times New Roman", 36, "Purple", "粗體", "斜體"
TextOut 40, 260, "Times New Roman bold and italic"

SetFont "Arial", 30, "Navy", "粗體", "斜體", "底線", "刪除線"
TextOut 40, 320, "Arial with every style"

// "variable&number" reads a whole row of variables: number 1 gives color1, 2 gives color2 ...
color1 = "Red"
color2 = "Fuchsia"
color3 = "Purple"
color4 = "Blue"
color5 = "Teal"
color6 = "Green"
color7 = "Olive"
number = 0
textLeft = 40
// Step: the size begins at 12 and grows by 8 each time
For fontSize = 12 To 60 Step 8
  number = number + 1
  SetFont "Times New Roman", fontSize, color&number, "粗體"
  TextOut textLeft, 420, "A"
  textLeft = textLeft + fontSize + 10
Next

SetFont "Arial", 28, "Maroon"
TextOut 40, 520, "Which font do you like best " + myName + "?"
