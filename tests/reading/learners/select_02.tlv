// Menu
Show "1 = hamburger, 2 = pizza, 3 = noodles"
Input "What do you want?" choice
Select choice
Case choice = 1
  Show "Hamburger coming!"
Case 2
  Show "Pizza coming!"
Case choice = 3
  Show "Noodles coming!"
EndCase
Show "Thank you"
