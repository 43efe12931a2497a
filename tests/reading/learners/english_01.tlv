// Numbers
For i = 1 To 5
  Show "Double of " + i + " is " + i * 2
Next
Show "It is " + Hour() + " o'clock"
total = 0
For k = 1 To 10
  total = total + k
Next
Show "Total: " + total
