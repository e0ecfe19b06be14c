' A counting loop of 10,000,000 iterations.
S = 0
FOR I = 1 TO 10000000
  S = S + I
NEXT I
PRINT S
END
