// Guess the number: the computer thinks of a number from 1 to 100,
// and you have 7 tries to find it!
// Learn to let the computer set the puzzle with Random, and to repeat with While ... EndWhile.

// Random(100) gives a number from 1 to 100, a different one each time
secret = Random(100)
triesLeft = 7
found = "not yet"
Show "I am thinking of a number from 1 to 100. You have " + triesLeft + " tries. Start guessing!"

// While the condition after While is true, the lines down to EndWhile run,
// and then the condition is tested again
While triesLeft > 0 And found = "not yet"
  guess = Input("Tries left: " + triesLeft + ". Guess a number:")
  triesLeft = triesLeft - 1
  If guess = secret Then
    found = "yes"
  Else
    // A tip: put a number variable after a text, like "You guessed " + guess,
    // or it will not be shown
    If guess < secret Then
      Show "You guessed " + guess + ". Too small, go higher!"
    Else
      Show "You guessed " + guess + ". Too big, go lower!"
    Endif
  Endif
EndWhile

If found = "yes" Then
  used = 7 - triesLeft
  Show "Right! It is " + secret + ". You took only " + used + " tries. Well done!"
Else
  Show "Sorry, no tries left. The number was " + secret + ". Better luck next time!"
Endif
