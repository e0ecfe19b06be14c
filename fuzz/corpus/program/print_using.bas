' A table of squares, square roots and cubes, in columns by PRINT USING.
PRINT "        N       N^2    SQR(N)       N^3"
FOR N = 1 TO 8
  PRINT USING "#########.###"; N; N * N; SQR(N); N ^ 3
NEXT N
END
