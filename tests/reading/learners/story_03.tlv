// About me
Input "What is your name?" name
Input "How old are you?" age
Show "Hi " + name + "!"
Show "Your name has " + Length(name) + " letters"
Show "In ten years you will be " + age + 10
If age > 10 Then
  Show "You are a big kid"
Endif
Show "Bye " + name
