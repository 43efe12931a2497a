// What time is it?
Show "Today is " + Day() + "/" + Month() + "/" + (Year())
If Hour() < 12 Then
  Show "Good morning!"
Else
  Show "Good afternoon!"
Endif
x = Random(100)
Show "Your lucky number today is " + x
Show "The clock says " + (Hour()) + " hours and " + (Minute()) + " minutes"
