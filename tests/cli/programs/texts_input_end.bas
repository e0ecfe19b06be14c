' LINE INPUT reads until the piped input ends, which ends the run with an error.
FORMAT "###"
N = 0
DO
  LINE INPUT L$
  N = N + 1
  PRINT N; L$
LOOP
