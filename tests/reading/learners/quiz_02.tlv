Show "Welcome to my quiz!"
score = 0
Input "What is the capital of Taiwan?" ans
If ans = "Taipei" Then
  Show "Right!"
  score = score + 1
Endif
Input "How many months in a year?" ans
If ans = 12 Then
  Show "Right!"
  score++
Endif
Show score + " points so far"
Input "What colour is the sky?" ans
If ans = "blue" Then
  Show "Right!"
  score = score + 1
EndIf
Show "Thank you for playing"
