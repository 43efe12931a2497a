// Word magic: take words apart, turn them round, look for letters
// Length(text)                how many characters
// Left(text, howMany)         the characters on the left
// Right(text, howMany)        the characters on the right
// StrCopy(text, from, howMany)
// At(whatToFind, text)        not 0 when it is found, 0 when it is not

// 1. Take a name apart: the first letter and the rest
Input "Please type your name, for example: Sam" name
letters = Length(name)
firstLetter = Left(name, 1)
theRest = Right(name, letters - 1)
Show "Your name begins with " + firstLetter + ", then comes " + theRest + ": " + letters + " letters in all."

// 2. Read a sentence backwards: take the letters one by one and put each in front
Input "Please type a sentence, for example: step on no pets" sentence
letters = Length(sentence)
backwards = ""
For place = 1 To letters
  letter = StrCopy(sentence, place, 1)
  backwards = "" + letter + backwards
Next
Show "Backwards it reads: " + backwards
If backwards = sentence Then
  Show "Wow! It reads the same both ways!"
Endif

// 3. Look for a letter in the sentence, and count how often it is there
find = Input("Which letter shall I look for in the sentence?")
If At(find, sentence) > 0 Then
  count = 0
  For place = 1 To letters
    letter = StrCopy(sentence, place, 1)
    If letter = find Then
      count = count + 1
    Endif
  Next
  Show "Found it! " + find + " is there " + count + " times."
Else
  Show "There is no " + find + " in this sentence."
Endif

// 4. The middle letter: take one letter from the very middle
middle = Int((letters + 1) / 2)
middleLetter = StrCopy(sentence, middle, 1)
Show "The letter in the middle of the sentence is [" + middleLetter + "]"
