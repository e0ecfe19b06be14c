' END ends the program wherever it stands, and a skipped END does nothing.
X = 0
IF X > 0 THEN END
PRINT "after a one-line IF with END"
IF X > 0 THEN
  PRINT "never"
  END
END IF
PRINT "after a block IF with END"
SUB SHOW
  PRINT "in SHOW"
  IF X > 5 THEN END
END SUB
CALL SHOW
N = 0
WHILE 1 = 1
  N = N + 1
  IF N = 3 THEN END
  PRINT N
WEND
PRINT "not reached"
