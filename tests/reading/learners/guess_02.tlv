// Guess my number
secret = 9
guess = 0
tries = 0
While guess <> secret
  Input "Guess (1-10)" guess
  tries += 1
  If guess > secret Then
    Show "Too big"
  EndIf
  If guess < secret Then
    Show "Too small"
  Endif
EndWhile
Show "You got it in " + tries + " tries"
