// My first program: say hello to the computer
// The first word of each line tells the computer what to do. A line that begins
// with // is a "comment": it is written for people, and the computer skips it.
Rem A line that begins with Rem is a comment too.

// Show opens a small window with the words inside the quotes " "
Show "Hello! I am the computer. Nice to meet you."

// Input asks you to type something, and keeps it in the "variable" after it
// (a variable is like a box with a name on it)
Input "What is your name?" name
Show "Hello, " + name + "! Welcome to programming."

// Input(...) can also stand on the right of an equals sign:
// what you type goes into the variable on the left
age = Input("How old are you?")

// Numbers can be added, subtracted, multiplied and divided. To join a sum to a
// text, remember to put the sum in brackets ( )
nextYear = age + 1
Show name + " will be " + nextYear + " next year!"
Show "In ten years you will be " + (age + 10) + "."

// Beep makes the computer beep
Beep
Show "Did you hear it? That was Beep. Goodbye!"
