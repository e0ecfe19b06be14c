' The counting loop with a STEP held in a variable: its sign is known only at run
' time, so every test evaluates it. 1,000,000 iterations counting down by 2.
S = 0
D = -2
FOR I = 2000000 TO 2 STEP D
  S = S + I
NEXT I
PRINT S
END
