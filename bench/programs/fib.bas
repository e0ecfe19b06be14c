' Recursive Fibonacci numbers: fib(29).
FUNCTION FIB(N)
  IF N < 2 THEN
    FIB = N
  ELSE
    FIB = FIB(N - 1) + FIB(N - 2)
  END IF
END FUNCTION
PRINT FIB(29)
END
