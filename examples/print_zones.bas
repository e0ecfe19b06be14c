' PRINT: "," moves to the next zone of 14 columns, TAB(n) to column n, SPC(n)
' writes n blanks.
FORMAT "####"
PRINT "N", "SQUARE", "CUBE"
FOR N = 1 TO 4
  PRINT N, N * N, N * N * N
NEXT N
PRINT
FOR N = 1 TO 5
  PRINT TAB(N * 3); "*"
NEXT N
PRINT "a"; SPC(5); "b"
