' SWAP of array elements, and UBOUND and LBOUND of dimension 1 without naming it:
' a bubble sort.
FORMAT "###"
DIM A(1 TO 6)
A(1) = 5: A(2) = 3: A(3) = 8: A(4) = 1: A(5) = 9: A(6) = 2
FOR I = LBOUND(A) TO UBOUND(A) - 1
  FOR J = LBOUND(A) TO UBOUND(A) - I
    IF A(J) > A(J + 1) THEN SWAP A(J), A(J + 1)
  NEXT J
NEXT I
FOR I = 1 TO UBOUND(A)
  PRINT A(I);
NEXT I
PRINT
X = 100
SWAP X, A(1)
PRINT X; A(1)
