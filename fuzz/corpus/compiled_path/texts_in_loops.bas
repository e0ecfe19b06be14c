S$ = ""
N = 0
FOR I = 1 TO 30
S$ = S$ + CHR$(64 + I MOD 26)
IF LEN(S$) > 5 AND MID$(S$, 3, 1) = "C" THEN N = N + INSTR(S$, "E")
W$ = LEFT$(S$, 3) + "-" + RIGHT$(S$, 2) + UCASE$("ж") + LCASE$("Q")
IF W$ < "ABC-T" THEN N = N + VAL(STR$(I / 7)) + ASC(W$)
T$ = T$ + T$ + "x"
NEXT
PRINT S$, N, W$, LEN(T$)
