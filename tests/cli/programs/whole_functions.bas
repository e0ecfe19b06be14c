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
