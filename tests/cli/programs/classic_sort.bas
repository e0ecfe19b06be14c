' Bubble sort with SWAP, stopping when a pass swaps nothing
DEFINT I-N
N = 12
DIM A(N)
FOR I = 1 TO N: READ A(I): NEXT I
DATA 29, 3, 17, -4, 88, 3, 0, 41, 12.5, -19, 7, 64
FORMAT "####.#"
DO
  SWAPPED = FALSE
  FOR I = 1 TO N - 1
    IF A(I) > A(I + 1) THEN SWAP A(I), A(I + 1): SWAPPED = TRUE
  NEXT I
  N = N - 1
LOOP WHILE SWAPPED
FOR I = 1 TO 12: PRINT A(I);: NEXT I
PRINT
