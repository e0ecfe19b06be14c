' The sieve of Eratosthenes: the primes up to N.
N = 50
DIM SIEVE(N)
I = 2
WHILE I * I <= N
  IF SIEVE(I) = 0 THEN
    J = I * I
    WHILE J <= N
      SIEVE(J) = 1
      J = J + I
    WEND
  END IF
  I = I + 1
WEND
COUNT = 0
I = 2
WHILE I <= N
  IF SIEVE(I) = 0 THEN
    PRINT I
    COUNT = COUNT + 1
  END IF
  I = I + 1
WEND
PRINT "primes up to"; N; ":"; COUNT
END
