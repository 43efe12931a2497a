// Animal quiz
score = 0
Input "Which animal says moo?" ans
If ans = "cow" Then
  Show "Correct!"
  score = score + 1
Endif
Input "How many legs does a spider have?" ans
If ans = 8 Then
  Show "Correct!"
  score = score + 1
Endif
Show score * 10 + " points after two questions"
Input "What is the biggest animal?" ans
If ans = "whale" Then
  Show "Correct!"
  score = score + 1
End If
Show "Thanks for playing!"
