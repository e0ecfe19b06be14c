' Arrays passed to SUBs are shared with the caller; REDIM of a parameter
' gives the caller the new array.
SUB FILL(V(), N)
  I = LBOUND(V, 1)
  WHILE I <= UBOUND(V, 1)
    V(I) = I * N
    I = I + 1
  WEND
END SUB

SUB TOTAL(V(), SUM)
  SUM = 0
  I = LBOUND(V, 1)
  WHILE I <= UBOUND(V, 1)
    SUM = SUM + V(I)
    I = I + 1
  WEND
END SUB

SUB GROW(V(), SIZE)
  REDIM V(1 TO SIZE)
END SUB

DIM A(1 TO 5)
CALL FILL(A(), 10)
CALL TOTAL(A(), S)
PRINT "sum of"; UBOUND(A, 1); "elements:"; S
CALL GROW(A(), 8)
CALL FILL(A(), 1)
CALL TOTAL(A(), S)
PRINT "after GROW:"; UBOUND(A, 1); "elements, sum"; S
END
