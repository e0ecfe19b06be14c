' 10,000,000 terms of SIN(I) * SQR(I) + EXP(-I / 1E7).
S = 0
FOR I = 1 TO 10000000
  S = S + SIN(I) * SQR(I) + EXP(-I / 1E7)
NEXT I
PRINT S
END
