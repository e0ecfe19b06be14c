' Procedure headers inside blocks that are skipped: each skipped body must
' close exactly its own block, so the lines after the blocks run as written.
X = 0
IF X > 0 THEN
  SUB INNER
    PRINT "inner runs"
  END SUB
  PRINT "skipped 1"
END IF
PRINT "after the SUB in a false IF"
IF X > 0 THEN
  IF X > 1 THEN
    FUNCTION F(Y)
      F = Y
    END FUNCTION
  END IF
  PRINT "skipped 2"
END IF
PRINT "after the FUNCTION in two false IFs"
SUB OUTER
  IF X > 0 THEN
    DEF FNA(Y) = Y
  END IF
  PRINT "outer runs"
END SUB
CALL OUTER
CALL INNER
PRINT "end"
