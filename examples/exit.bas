' EXIT FOR, EXIT DO, EXIT SUB and EXIT FUNCTION leave their block at once, also
' from inside IFs and inner loops.
FORMAT "####"
' The first pair (I, J) with I * J = 12, found in two nested FOR loops.
FOUND = 0
FOR I = 1 TO 9
  FOR J = 1 TO 9
    IF I * J = 12 THEN
      FOUND = 1
      EXIT FOR
    END IF
  NEXT J
  IF FOUND = 1 THEN EXIT FOR
NEXT I
PRINT "pair:"; I; J
' The first square above 50.
N = 0
DO
  N = N + 1
  IF N * N > 50 THEN EXIT DO
LOOP
PRINT "square:"; N; N * N
' A FUNCTION that returns as soon as it knows the answer.
FUNCTION ISPRIME(N)
  ISPRIME = 0
  IF N < 2 THEN EXIT FUNCTION
  FOR D = 2 TO SQR(N)
    IF N MOD D = 0 THEN EXIT FUNCTION
  NEXT D
  ISPRIME = -1
END FUNCTION
PRINT "primes:";
FOR K = 1 TO 30
  IF ISPRIME(K) THEN PRINT K;
NEXT K
PRINT
' A SUB that stops early.
SUB SHOWUNTIL(LIMIT)
  FOR K = 1 TO 100
    IF K > LIMIT THEN EXIT SUB
    PRINT K;
  NEXT K
END SUB
CALL SHOWUNTIL(5)
PRINT
