' DATA lists anywhere in the program, READ in their order, RESTORE to start again.
FORMAT "####.#"
READ COUNT
DIM T(COUNT)
FOR I = 1 TO COUNT
  READ T(I)
NEXT I
SUM = 0
FOR I = 1 TO COUNT
  SUM = SUM + T(I)
NEXT I
PRINT "readings:"; COUNT; "mean:"; SUM / COUNT
RESTORE
READ FIRST
PRINT "read again from the start:"; FIRST
' The data: the count, then the readings.
DATA 5
DATA 12.5, 14, 13.5
DATA 15, 11
