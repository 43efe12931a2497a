// Rocket countdown
BackGround "black"
SetFont "Arial",60,"white"
For n = 10 To 1 Step -1
  BACKGROUND "black"
  TextOut 300,300,"Launch in " + n
  If n = 5 Or n = 1 Then
    Beep
  EndIf
  Refresh
Next
Show "Liftoff!"
