// Maths helper
// Sqrt square root, Power, Log logarithm, Sin, Cos, Tan, Cotan,
// Int rounds to a whole number, Mod the remainder, Random a random number.
// A tip: the computer's decimals are a tiny bit off, so this program works in
// centimetres and makes whole numbers with Int.

// 1. Odd or even? When the remainder after dividing by 2 is 0, it is even
Input "Please type a whole number:" myNumber
If Mod(myNumber, 2) = 0 Then
  Show "" + myNumber + " is even"
Else
  Show "" + myNumber + " is odd"
Endif

// 2. How long must the ladder be? The wall's height squared + the distance squared
//    = the ladder squared (Pythagoras)
Input "How high is the wall? (cm)" wall, "How far from the wall is the foot of the ladder? (cm)" away
sum = Power(wall, 2) + Power(away, 2)
ladder = Int(Sqrt(sum))
Show "The ladder must be about " + ladder + " cm long."

// 3. A sheet of paper is 0.1 mm thick. How often must you fold it to make it
//    higher than a tower 508 metres high?
//    508 metres = 5080000 times 0.1 mm; folded n times, it is 2 to the power n thick
// A tip: commas separate arguments, so a function with two arguments (like Log)
// cannot stand inside another function's brackets: work it out first
logValue = Log(2, 5080000)
folds = Int(logValue) + 1
layers = Power(2, folds)
thickness = Int(layers / 10000)
Show "Fold it just " + folds + " times, and the paper is " + thickness + " metres thick: higher than the tower!"

// 4. A slope: the angle must be turned into radians (times 3.14159 / 180)
angle = 30 * 3.14159 / 180
height = Int(400 * Tan(angle))
Show "A slope 400 cm long at 30 degrees climbs " + height + " cm."
distance = Int(100 * Cotan(angle))
Show "To climb 100 cm on a 30 degree slope you go " + distance + " cm."

// 5. Waves drawn with Sin and Cos
BackGround "White"
SetFont "Arial", 18, "Black"
TextOut 20, 20, "Sin (red)  Cos (blue)"
Line 20, 300, 940, 300, "Gray", 1
oldX = 20
oldSin = 300
oldCos = 200
For degree = 0 To 720 Step 12
  newX = 20 + degree + degree / 4
  radians = degree * 3.14159 / 180
  newSin = Int(300 - 100 * Sin(radians))
  newCos = Int(300 - 100 * Cos(radians))
  Line oldX, oldSin, newX, newSin, "Red", 3
  Line oldX, oldCos, newX, newCos, "Blue", 3
  oldX = newX
  oldSin = newSin
  oldCos = newCos
Next

// 6. Throw a dice: Random(6) gives 1 to 6
dice = Random(6)
Show "You threw a " + dice + "!"
// Put a function's result into a variable first: a function written after a text is not worked out
half1 = Int(2.5)
half2 = Int(3.5)
Show "Int rounds in a special way: 2.5 becomes " + half1 + " and 3.5 becomes " + half2 + " (exactly half goes to the even number)"
