// Pictures: put picture files on the screen
// ShowPic x, y, "file name" puts the picture's top left corner at (x, y).
// The picture file must be in the same folder as the program. BMP, JPG and GIF work.
// The words "透明" (see-through) and "靜態" (still) are written in Chinese.

BackGround "White"
SetFont "Arial", 22, "Navy"
TextOut 40, 20, "Pictures: press OK after each one to see the next"

// 1. A JPG picture: usually a photo or a landscape
ShowPic 40, 70, "landscape.jpg"
Show "This is a JPG picture: landscape.jpg"

// 2. A BMP picture: a kitten on the grass, with a white square around it
ShowPic 50, 160, "kitten.bmp"
Show "This is a BMP picture: kitten.bmp. The kitten has white around it."

// 3. With "透明", the BMP's background colour (the colour of its bottom left
//    corner) becomes see-through
ShowPic 190, 160, "kitten.bmp", "透明"
Show "With 透明 the white around the kitten on the right is gone: you see the grass behind it!"

// 4. A GIF picture: with "靜態" it is like a sticker; the rainbow's edges are see-through already
ShowPic 40, 72, "rainbow.gif", "靜態"
Show "The rainbow is a GIF picture: rainbow.gif. It hangs in the sky now."

// 5. A moving GIF picture: without "靜態", the butterfly keeps flapping its wings
For butterfly = 1 To 4
  butterflyX = 240 + butterfly * 130
  butterflyY = 90 + Mod(butterfly, 2) * 70
  ShowPic butterflyX, butterflyY, "butterfly.gif"
Next
TextOut 340, 260, "butterfly.gif keeps flapping its wings"

// 6. A row of kittens: For ... Next puts up many
For kitten = 0 To 9
  ShowPic 40 + kitten * 90, 330, "kitten.bmp", "透明"
Next
TextOut 40, 420, "When you are done press F10 or double-click to close this screen."
