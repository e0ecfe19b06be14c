' DO ... LOOP with the test before the pass (WHILE, UNTIL after DO) or after it
' (after LOOP).
FORMAT "#####"
' Powers of two below 100, tested before each pass.
P = 1
DO WHILE P < 100
  PRINT P;
  P = P * 2
LOOP
PRINT
' The Collatz sequence of 6, tested after each pass.
N = 6
DO
  PRINT N;
  IF N MOD 2 = 0 THEN
    N = N / 2
  ELSE
    N = 3 * N + 1
  END IF
LOOP UNTIL N = 1
PRINT N
' Digits of a number, last first.
X = 2024
DO UNTIL X = 0
  PRINT X MOD 10;
  X = FIX(X / 10)
LOOP
PRINT
