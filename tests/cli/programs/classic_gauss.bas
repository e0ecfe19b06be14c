' Gaussian elimination with partial pivoting, as a QBasic textbook writes it.
OPTION BASE 1
DEFINT I-N
CONST N = 4
DIM A(N, N + 1) AS DOUBLE, X(N)
FOR I = 1 TO N
  FOR J = 1 TO N + 1
    READ A(I, J)
  NEXT J
NEXT I
DATA 2, 1, -1, 3, 5
DATA -3, -1, 2, 1, -2
DATA -2, 1, 2, -1, 4
DATA 1, 2, 3, 4, 10
FOR K = 1 TO N - 1
  P = K
  FOR I = K + 1 TO N
    IF ABS(A(I, K)) > ABS(A(P, K)) THEN P = I
  NEXT I
  IF P <> K THEN
    FOR J = K TO N + 1: SWAP A(K, J), A(P, J): NEXT J
  END IF
  FOR I = K + 1 TO N
    F# = A(I, K) / A(K, K)
    FOR J = K TO N + 1
      A(I, J) = A(I, J) - F# * A(K, J)
    NEXT J
  NEXT I
NEXT K
FOR I = N TO 1 STEP -1
  S# = A(I, N + 1)
  FOR J = I + 1 TO N
    S# = S# - A(I, J) * X(J)
  NEXT J
  X(I) = S# / A(I, I)
NEXT I
FOR I = 1 TO N
  PRINT "X("; : PRINT USING "#"; I; : PRINT ") ="; : PRINT USING "###.######"; X(I)
NEXT I
END
