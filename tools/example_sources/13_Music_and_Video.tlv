// Music and video: play music, sounds and video with PlayMedia
// PlayMedia is followed by a file name in quotes; the file must be in the same
// folder as the program. MID is music, WAV a recorded sound, AVI a video (it
// appears in a small window of its own).
// Once the music starts, the program goes on: it does not wait for the end.

// Write the title first (while the text's background is still white), then draw some notes
BackGround "White"
SetFont "Arial", 32, "Purple", "粗體"
TextOut 160, 60, "Jukebox: pick what you want to hear!"
For note = 0 To 4
  noteX = 120 + note * 160
  noteY = 300 + Mod(note, 2) * 60
  Circle noteX, noteY, noteX + 44, noteY + 34, "Navy", "Navy", 1
  Line noteX + 41, noteY + 17, noteX + 41, noteY - 90, "Navy", 5
  Line noteX + 41, noteY - 90, noteX + 75, noteY - 60, "Navy", 5
Next

plays = 0
listening = "yes"
While plays < 10 And listening = "yes"
  wish = Select("What would you like to hear?",4,"Twinkle Twinkle","Ding Dong","Ball video","Nothing more")
  Select
    Case wish = "Twinkle Twinkle"
      PlayMedia "twinkle.mid"
    Case wish = "Ding Dong"
      PlayMedia "ding_dong.wav"
    Case wish = "Ball video"
      PlayMedia "ball.avi"
    Case wish = "Nothing more"
      listening = "no"
  EndCase
  plays = plays + 1
EndWhile
Show "Thanks for listening! Press F10 to close the screen, and the music stops too."
