// My robot
BackGround "White"
TextOut 420,40,"Robot 3000"
Rect 400,100,600,250,"Black","Silver",3
Circle 440,140,480,180,"Black","Aqua",2
Circle 520,140,560,180,"Black","Aqua",2
Line 450,220,550,220,"Red",4
Rect 350,260,650,500,"Black","Gray",3
Rect 300,280,350,450,"Black","Orange",2
Rect 650,280,700,450,"Black","Orange",2
n = 3
For i = 1 To n
  Circle 480,280 + i * 50,520,310 + i * 50,"Black","Yellow",1
Next
