' The product of two 500 x 500 matrices: the sum of its elements.
N = 500
DIM A(N, N), B(N, N), C(N, N)
FOR I = 1 TO N
  FOR J = 1 TO N
    A(I, J) = (I + J) MOD 7
    B(I, J) = (I + 2 * J) MOD 5
  NEXT J
NEXT I
FOR I = 1 TO N
  FOR J = 1 TO N
    S = 0
    FOR K = 1 TO N
      S = S + A(I, K) * B(K, J)
    NEXT K
    C(I, J) = S
  NEXT J
NEXT I
T = 0
FOR I = 1 TO N
  FOR J = 1 TO N
    T = T + C(I, J)
  NEXT J
NEXT I
PRINT T
END
