S$ = ""
N = 0
FOR I = 1 TO 20
S$ = S$ + CHR$(64 + I)
IF LEN(S$) > 5 AND MID$(S$, 3, 1) = "C" THEN N = N + 1
W$ = LEFT$(S$, 3) + "-" + RIGHT$(S$, 2)
IF W$ < "ABC-T" THEN N = N + VAL(STR$(I))
NEXT
PRINT S$, N, W$
