// My little house: a picture made with Rect, Circle, Line and Paint
// The top left corner of the screen is (0, 0); x grows to the right, y grows downwards.
// Rect and Circle are written: left x, top y, right x, bottom y,
// border colour, fill colour, border width

// When the picture is finished, move the mouse over the screen to see the
// position of each point: handy for adding things of your own
ShowMousePos

// The sky and the grass
BackGround "Aqua"
Rect 0, 500, 1100, 800, "Green", "Lime", 1

// The sun: the box of a Circle is a square, so it is round
Circle 820, 50, 940, 170, "Red", "Yellow", 3

// The walls of the house
Rect 300, 300, 600, 550, "Black", "White", 3

// The roof: three lines make a triangle, then Paint fills it
Line 280, 300, 450, 170, "Maroon", 3
Line 450, 170, 620, 300, "Maroon", 3
Line 620, 300, 280, 300, "Maroon", 3
// A colour can also be a number: 255 is red
Paint 450, 250, 255

// The door and its handle
Rect 420, 430, 480, 550, "Black", "Maroon", 2
Circle 465, 485, 474, 494, "Black", "Yellow", 1

// Two windows, each cut into four panes with Line
Rect 330, 350, 400, 410, "Black", "Aqua", 2
Line 365, 350, 365, 410, "Black", 2
Line 330, 380, 400, 380, "Black", 2
Rect 500, 350, 570, 410, "Black", "Aqua", 2
Line 535, 350, 535, 410, "Black", 2
Line 500, 380, 570, 380, "Black", 2

// A tree
Rect 720, 400, 750, 550, "Maroon", "Maroon", 1
Circle 670, 290, 800, 420, "Green", "Green", 1

// A row of little flowers, one at a time with For ... Next
For flower = 1 To 7
  flowerX = 20 + flower * 32
  Circle flowerX, 520, flowerX + 14, 534, "Purple", "Fuchsia", 1
Next

// The name plate: TextOut puts the last fill colour behind the text (here white)
Rect 290, 600, 610, 670, "Maroon", "White", 3
SetFont "Times New Roman", 30, "Navy", "粗體"
TextOut 318, 616, "My Little House"
