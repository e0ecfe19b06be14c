' A nested 1000 x 1000 loop with IF/ELSE, MOD and a FUNCTION call.
FUNCTION F(X)
  F = X * 2 + 1
END FUNCTION
T = 0
FOR I = 1 TO 1000
  FOR J = 1 TO 1000
    IF (I + J) MOD 3 = 0 THEN
      T = T + F(J)
    ELSE
      T = T - 1
    END IF
  NEXT J
NEXT I
PRINT T
END
