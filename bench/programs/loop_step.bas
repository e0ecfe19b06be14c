' The counting loop of loop.bas with a STEP: 1,000,000 iterations counting by 2.
S = 0
FOR I = 2 TO 2000000 STEP 2
  S = S + I
NEXT I
PRINT S
END
