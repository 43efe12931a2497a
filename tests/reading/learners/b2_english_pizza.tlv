// Pizza party
Input "How many pizzas?" pizzas
Input "How much is one pizza?" price
Input "How many friends are coming?" friends
total = pizzas * price
people = friends + 1
Show "Total: " + total + " dollars"
Show "Each person pays " + total / people
perSlice = total / pizzas / 8
Show "One slice costs " + perSlice + " dollars"
If price < 10 or pizzas > 5 and friends < 3 Then
  Show "A cheap little party!"
Endif
min = 3
If pizzas < min
  Show "You need more pizza!"
Endif
