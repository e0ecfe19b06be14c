n = 3 : s = 0
FOR i = 1 TO n
s = s + i^2
NEXT i
WHILE s > 10
s = s - 10
WEND
SUB show
DIM k
k = 1
PRINT s
END SUB
