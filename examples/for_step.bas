' FOR ... STEP: counting up, down and by fractions; the step may be computed.
FORMAT "####.##"
PRINT "Countdown:";
FOR I = 10 TO 0 STEP -2
  PRINT I;
NEXT
PRINT
PRINT "Quarter steps:";
FOR X = 0 TO 1 STEP 0.25
  PRINT X;
NEXT X
PRINT
' A table of squares, every third number, the step held in a variable.
D = 3
FOR N = 1 TO 13 STEP D
  PRINT N; N * N
NEXT N
