' INPUT reads numbers typed by the user; a SUB sorts them in the caller's array.
SUB SORT(V(), N)
  FOR I = 1 TO N - 1
    FOR J = I + 1 TO N
      IF V(J) < V(I) THEN T = V(I): V(I) = V(J): V(J) = T
    NEXT J
  NEXT I
END SUB

INPUT "How many numbers"; N
DIM A(1 TO N)
FOR K = 1 TO N
  INPUT "Number"; X
  A(K) = X
NEXT K
CALL SORT(A(), N)
FOR K = 1 TO N
  PRINT A(K)
NEXT K
END
