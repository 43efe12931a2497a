// Times table
Input "Which times table?" num
For i = 10 To 1
  Show "" + num + " x " + i + " = " + (num * i)
Next
Show "Now only the even ones"
For i = 2 To 10 Step 2
  Show "" + num + " times " + i + " is " + num * i
Next
Show "Done!"
