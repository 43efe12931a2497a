// Arithmetic: a small operator machine in single precision, whose results are
// written back as number texts of 15 significant digits.
// Multiplications and divisions wait for the next + or - (or the end) and are
// then reduced from the right; the terms are summed with the sign before them.
顯示 8/4/2
// expect: show: 4
顯示 6/2*3
// expect: show: 1
顯示 1/3*3
// expect: show: 0.111111111938953
顯示 2 + 3 * 4 - 10 / 4
// expect: show: 11.5
顯示 3 ＋ 4 × 2 － 1 ÷ 2
// expect: show: 10.5
顯示 2 * (3 + (4 - 1)) - 1
// expect: show: 11
顯示 -(2 + 3) + 10
// expect: show: 5
負 = -5
顯示 負 + 10
// expect: show: 5
顯示 -負
// expect: show: 5
// A number right after another: only the last one counts.
顯示 3 4
// expect: show: 4
// Number tokens: a bare point is 0, an exponent has no sign (the "-" is an operator).
顯示 . + .5 + 5.
// expect: show: 5.5
顯示 1E5 + 1e3
// expect: show: 101000
顯示 1E-5
// expect: show: -4
// An unknown word is reported and counts as 0.
顯示 2 + 未知 * 3
// expect: show: 你的程式發生了錯誤, 找不到變數 未知
// expect: show: 2
// Number texts: fixed form from 1E-4 up to 15 digits before the point, scientific
// outside; a tie at the fifteenth digit rounds away from zero.
顯示 100/3
// expect: show: 33.3333320617676
顯示 0.0005
// expect: show: 0.000500000023748726
顯示 0.0001
// expect: show: 9.99999974737875E-5
顯示 562949953421312
// expect: show: 562949953421312
顯示 1125899906842624
// expect: show: 1.12589990684262E15
顯示 1E20
// expect: show: 1.00000002004088E20
顯示 2531.718994140625
// expect: show: 2531.71899414063
顯示 123456789
// expect: show: 123456792
顯示 0 - 0.5
// expect: show: -0.5
// Values typed by the user: blanks may stand after a number, a signed exponent is
// fine, and a value that begins with a blank is a text.
輸入 "數" 甲, 乙, 丙
// answer: 7 
// answer: 1E-5
// answer:  7
// expect: input: 輸入資料的對話框 | 數 -> 7 
// expect: input: 輸入資料的對話框 | 數 -> 1E-5
// expect: input: 輸入資料的對話框 | 數 ->  7
顯示 甲 + 1
// expect: show: 8
顯示 乙 * 1
// expect: show: 9.99999974737875E-6
顯示 丙
// expect: show:  7
