// Stamps and saving: keep what you drew, and bring it out when you want it
// SaveBlock(x1, y1, x2, y2, number): keeps a part of the screen as block 1, 2 or 3, like making a stamp
// LoadBlock(x, y, number): stamps the kept block at (x, y)
// SaveBG / LoadBG: keep the whole screen, and bring all of it back later
// SaveToFile(x1, y1, x2, y2, "name.bmp"): saves a part of the screen as a picture file

// 1. Draw a flower on the grass and keep it as block 1
BackGround "Lime"
Circle 23, 10, 47, 34, "Red", "Fuchsia", 1
Circle 23, 46, 47, 70, "Red", "Fuchsia", 1
Circle 5, 28, 29, 52, "Red", "Fuchsia", 1
Circle 41, 28, 65, 52, "Red", "Fuchsia", 1
Circle 27, 32, 43, 48, "Maroon", "Yellow", 1
SaveBlock(5, 10, 65, 70, 1)

// 2. Draw the sky and a white cloud, and keep the cloud as block 2
Rect 0, 0, 1100, 200, "Aqua", "Aqua", 1
// Text gets the last fill colour behind it, so write the title now (sky blue)
SetFont "Times New Roman", 28, "Navy", "粗體"
TextOut 60, 140, "A garden made with stamps"
Circle 20, 40, 80, 90, "White", "White", 1
Circle 60, 20, 130, 90, "White", "White", 1
Circle 110, 40, 170, 90, "White", "White", 1
SaveBlock(20, 20, 170, 90, 2)

// 3. Stamp: two clouds and a whole field of flowers
LoadBlock(400, 50, 2)
LoadBlock(720, 100, 2)
For row = 0 To 4
  For column = 0 To 9
    LoadBlock(30 + column * 95, 240 + row * 90, 1)
  Next
Next

// 4. Keep the whole screen, then let it rain
SaveBG
BackGround "Gray"
For drop = 1 To 150
  rainX = Mod(drop * 97, 1000)
  rainY = Mod(drop * 61, 700)
  Line rainX, rainY, rainX - 8, rainY + 24, "White", 2
Next
Show "It is raining! The garden has gone..."
LoadBG
Show "The rain has stopped, and LoadBG brought the garden back!"

// 5. Save the top left part of the garden as a picture file, then show it with ShowPic
SaveToFile(0, 0, 499, 349, "my_garden.bmp")
BackGround "White"
ShowPic 80, 80, "my_garden.bmp"
SetFont "Arial", 24, "Black"
TextOut 80, 40, "This is the picture file just saved: my_garden.bmp"
