' A SUB called 2,000,000 times with a result argument: the sum of 1 .. 2000000.
SUB ADDTO(S, V)
  S = S + V
END SUB
T = 0
FOR I = 1 TO 2000000
  CALL ADDTO(T, I)
NEXT I
PRINT T
END
