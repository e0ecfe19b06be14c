N = 100
DIM S(N)
I = 2
WHILE I * I <= N
IF S(I) = 0 THEN
J = I * I
WHILE J <= N
S(J) = 1
J = J + I
WEND
END IF
I = I + 1
WEND
C = 0
FOR I = 2 TO N
IF S(I) = 0 THEN C = C + 1
NEXT
PRINT C
