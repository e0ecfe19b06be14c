' A text of 10,000 characters built by + and read back a character at a time
' with MID$, twenty times.
T = 0
FOR R = 1 TO 20
  S$ = ""
  FOR I = 1 TO 10000
    S$ = S$ + CHR$(65 + I MOD 26)
  NEXT
  FOR I = 1 TO 10000
    T = T + ASC(MID$(S$, I, 1))
  NEXT
NEXT
PRINT T; LEN(S$)
