// Who is older, Dad or Mum?
// Learn to let the computer decide with If ... Then, Else and Endif.

Input "How old is Dad?" dad, "How old is Mum?" mum

// If is followed by a comparison; when it is true, the lines below it run
If dad > mum Then
  Show "Dad is older"
Else
  // When it is not true, the lines below Else run
  If dad = mum Then
    Show "Dad and Mum are the same age!"
  Else
    Show "Mum is older"
  Endif
Endif

// Comparisons: = equal, <> not equal, > greater, < less, >= and <=
difference = dad - mum
If difference < 0 Then
  difference = mum - dad
Endif
Show "They are " + difference + " years apart"

// And: both must be true. Or: one of them is enough
If dad >= 30 And mum >= 30 Then
  Show "Dad and Mum are both thirty or older"
Endif
If dad > 100 Or mum > 100 Then
  Show "Wow! Someone is over a hundred years old!"
Endif

// Multiply (*): a hundred times Dad's age
hundredTimes = dad * 100
Show "A hundred times Dad's age is " + hundredTimes + " years"
