' CINT and CLNG round to the nearest whole number, halves to even.
FOR I = -3 TO 3
  X = I + 0.5
  PRINT X; CINT(X); CLNG(-X)
NEXT I
PRINT CINT(32767.4); CINT(-32768.5); CLNG(2147483647.4); CLNG(-2147483648.5)
N = 0
FOR I = 1 TO 1000
  IF CINT(I / 2) * 2 = I THEN N = N + 1
NEXT I
PRINT "I with CINT(I / 2) * 2 = I:"; N
' TIMER counts the seconds since midnight.
T = TIMER
PRINT T >= 0 AND T < 86400; TIMER >= T
' RND(n): 0 repeats the last number, a negative n seeds from n.
RANDOMIZE 42
FOR I = 1 TO 3
  A = RND(1)
  PRINT A = RND(0); RND(-7) = RND(-7); A < 1
NEXT I
' A program that uses the names for its own variables keeps them.
FOR TIMER = 1 TO 2
  CINT = TIMER * 2.5
  CLNG = CINT + 1
NEXT TIMER
PRINT TIMER; CINT; CLNG
