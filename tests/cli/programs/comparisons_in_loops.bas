' Every comparison inside a compiled loop, of numbers, infinities and NAN (which
' counts as equal to and less than everything), as IF conditions, WHILE
' conditions and values.
FUNCTION V(K)
  V = K - 2
  IF K = 3 THEN V = LOG(-1)
  IF K = 4 THEN V = 1E308 * 10
  IF K = 5 THEN V = -1E308 * 10
END FUNCTION
FOR I = 1 TO 6
  FOR J = 1 TO 6
    A = V(I)
    B = V(J)
    R = 0
    IF A = B THEN R = R + 1
    IF A <> B THEN R = R + 2
    IF A < B THEN R = R + 4
    IF A <= B THEN R = R + 8
    IF A > B THEN R = R + 16
    IF A >= B THEN R = R + 32
    W = 0
    WHILE W < 1 AND A <= B
      W = W + 1
    WEND
    PRINT I; J; R; W; (A < B) + (A = B)
  NEXT J
NEXT I
END
