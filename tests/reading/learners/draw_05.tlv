// My picture
Background "yellow"
Rect 100,100,300,300,"blue","yellow",3
Circle 400,100,600,300,"red","pink",3
Line 0,400,800,400,"black",5
backGround "black"
TextOut 100,450,"THE END"
Refresh
