' A counting loop of 1,000,000 iterations.
S = 0
FOR I = 1 TO 1000000
  S = S + I
NEXT I
PRINT S
END
