' Arrays passed to FUNCTIONs by reference, as to SUBs: written C() in the header
' and in the call.
FORMAT "#####.##"
FUNCTION MEAN(V(), N)
  S = 0
  FOR I = 1 TO N
    S = S + V(I)
  NEXT I
  MEAN = S / N
END FUNCTION
FUNCTION LARGEST(V())
  M = V(LBOUND(V))
  FOR I = LBOUND(V) TO UBOUND(V)
    IF V(I) > M THEN M = V(I)
  NEXT I
  LARGEST = M
END FUNCTION
FUNCTION NORMALISE(V())
  ' Changes the caller's array: every element divided by the largest.
  TOP = LARGEST(V())
  FOR I = LBOUND(V) TO UBOUND(V)
    V(I) = V(I) / TOP
  NEXT I
  NORMALISE = TOP
END FUNCTION
DIM T(1 TO 5)
FOR I = 1 TO 5
  T(I) = I * I
NEXT I
PRINT "mean of the squares:"; MEAN(T(), 5)
PRINT "largest:"; NORMALISE(T())
PRINT "normalised:";
FOR I = 1 TO 5
  PRINT T(I);
NEXT I
PRINT
