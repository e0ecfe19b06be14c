' A SUB called 200,000 times with a result argument: the sum of 1 .. 200000.
SUB ADDTO(S, V)
  S = S + V
END SUB
T = 0
FOR I = 1 TO 200000
  CALL ADDTO(T, I)
NEXT I
PRINT T
END
