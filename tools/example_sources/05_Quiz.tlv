// Quiz: the computer asks three questions. How many can you get right?
// Learn to let people pick an answer with Select(...), to ask yes or no with AskYN,
// and to do different things in different cases with Select ... Case ... EndCase.

Show "Welcome to the quiz! For each question, pick an answer from the list and press OK."
again = "是"
While again = "是"
  score = 0
  // A random number decides which question comes first, so each game is a bit different
  first = Random(5)
  For question = 1 To 3
    // Mod gives what is left over after dividing: the numbers are 1 to 5, and the
    // three questions are never the same
    questionNo = Mod(first + question, 5) + 1
    // Only the part under the true Case runs
    Select questionNo
      Case questionNo = 1
        reply = Select("What is the highest mountain on Earth?",4,"Mont Blanc","Mount Everest","Mount Fuji","Kilimanjaro")
        correct = "Mount Everest"
      Case questionNo = 2
        reply = Select("How many months are there in a year?",3,"ten","twelve","fifteen")
        correct = "twelve"
      Case questionNo = 3
        reply = Select("Which animal can fly?",4,"a dog","a goldfish","a sparrow","a tortoise")
        correct = "a sparrow"
      Case questionNo = 4
        reply = Select("How many colours does a rainbow have?",3,"five","seven","nine")
        correct = "seven"
      Case questionNo = 5
        reply = Select("What happens to water when it freezes?",3,"it gets heavier","it gets hard","it gets hot")
        correct = "it gets hard"
    EndCase
    If reply = correct Then
      score = score + 1
      Show "Right! You are clever."
    Else
      Show "Not quite. The right answer is: " + correct + "."
    Endif
  Next

  // Int rounds a decimal to a whole number
  points = Int(score * 100 / 3)
  Show "You got " + score + " of the three right: " + points + " points."
  Select
    Case score = 3
      Show "Great, all of them right!"
    Case score = 2
      Show "Very good, only a little bit missing!"
    Case score < 2
      Show "Never mind, practice makes perfect!"
  EndCase

  // AskYN gives the Chinese word "是" (yes) or "否" (no)
  again = AskYN("Play once more?")
EndWhile
Show "Thank you for playing. See you next time!"
