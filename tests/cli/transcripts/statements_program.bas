FORMAT "###"
S = 0
FOR I = 1 TO 5: S = S + I: NEXT I
PRINT "sum"; S
IF S > 10 THEN PRINT "large" ELSE PRINT "small"
DEF FNT(X) = X * 3
PRINT FNT(S) ' tripled
END
PRINT "never"
