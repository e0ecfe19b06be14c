' A SUB is called by its name alone, with or without parentheses around the
' arguments, as well as with CALL.
FORMAT "####"
SUB LINEOF(D, N)
  FOR K = 1 TO N
    PRINT D;
  NEXT
  PRINT
END SUB
SUB SQUARE(V)
  V = V * V
END SUB
LINEOF 7, 5
LINEOF(1, 3)
X = 12
SQUARE X
PRINT "12 squared:"; X
CALL SQUARE(X)
PRINT "and again:"; X
