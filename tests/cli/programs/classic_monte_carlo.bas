' Monte Carlo: pi from random points in the unit square; RANDOMIZE 42 repeats the run
RANDOMIZE 42
DEFLNG H, N
FORMAT "##.####"
FOR ROUND = 1 TO 3
  N = 2000 * ROUND
  H = 0
  FOR K = 1 TO N
    X = RND: Y = RND(1)
    IF X * X + Y * Y < 1 THEN H = H + 1
  NEXT K
  PRINT "N ="; N; " pi ~"; 4 * H / N
NEXT ROUND
PRINT "RND(0) повторяет последнее число:"; RND(0) = Y
