// Emily writes in English
Input "你叫什麼名字?" name
Input "你幾歲?" age
Show "你好, " + name + "!"
later = age + 10
Show "十年後你就 " + later + " 歲了"
dice = Random(6)
Show "你擲到 " + dice + " 點"
BackGround "天藍色"
Circle 100, 100, 300, 300, "紅色", "黃色", 5
