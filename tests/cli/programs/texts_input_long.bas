' Lines longer than 255 characters read whole by LINE INPUT and INPUT.
FORMAT "#####"
LINE INPUT L$
PRINT LEN(L$); "[" + LEFT$(L$, 10) + "]"; "[" + RIGHT$(L$, 10) + "]"
INPUT W$
PRINT LEN(W$); "[" + RIGHT$(W$, 3) + "]"
