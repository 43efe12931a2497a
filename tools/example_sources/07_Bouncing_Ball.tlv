// Bouncing ball: a ball bounces around inside a box; press any key to stop it
// Learn to make a cartoon: wipe out the old, work out the new place, draw the new,
// Refresh, and again and again.
// Inkey(20) waits for a key, but only 20 milliseconds (0.02 seconds); with no key
// pressed it gives the Chinese word "沒有" (none).

BackGround "White"
SetFont "Arial", 24, "Navy"
TextOut 20, 20, "Bouncing ball: press any key to stop"
// The playground: a box that is white inside
Rect 20, 80, 1000, 700, "Navy", "White", 4

ballX = 100
ballY = 150
speedX = 9
speedY = 6
ballColor = "Red"
steps = 0
key = "沒有"

// Writing the text "沒有" on the left of the equals sign is safer:
// even a digit key cannot go wrong
While "沒有" = key And steps < 600
  // 1. Cover the old ball with white
  Circle ballX, ballY, ballX + 40, ballY + 40, "White", "White", 1
  // 2. Work out the new place; at a wall, turn the speed round and take a random colour
  ballX = ballX + speedX
  ballY = ballY + speedY
  If ballX < 35 Or ballX > 945 Then
    speedX = 0 - speedX
    ballColor = Random(16777215)
  Endif
  If ballY < 95 Or ballY > 645 Then
    speedY = 0 - speedY
    ballColor = Random(16777215)
  Endif
  // 3. Draw the new ball
  Circle ballX, ballY, ballX + 40, ballY + 40, "Black", ballColor, 1
  // 4. Refresh, so that you see the ball move
  Refresh
  key = Inkey(20)
  steps = steps + 1
EndWhile

If "沒有" = key Then
  Show "The ball is tired and takes a rest!"
Else
  Show "You pressed " + key + ", and the ball stopped."
Endif
