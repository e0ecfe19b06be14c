' PRINT of numbers inside loops: the lists of numbers the machine writes itself
' and, beside them, the lists that stay with the statement's own procedure.
FUNCTION SQ(X)
  SQ = X * X
END FUNCTION
DIM A(3)
FOR I = 1 TO 3
  A(I) = I / 4
  PRINT I
  PRINT I; -I; I / 3; A(I)
  PRINT I * 1E20; 1 / 7; 123456789012345678;
  PRINT
  PRINT SQ(I); SQ(I + 1) - 0.5;
  PRINT (I > 1); LOG(I - 2); 1E308 * 10 * I; -1E308 * 10
  PRINT "I ="; I
  PRINT I, I * 2
  PRINT TAB(5); I; SPC(2); -I
  PRINT I; LEN("ab")
  PRINT I;  -0.5 ;
  PRINT
NEXT I
FORMAT "##.#####"
FOR I = 1 TO 2
  PRINT I / 3; I
  IF I = 1 THEN FORMAT "#.##^^^^"
NEXT I
FORMAT "######.##"
' An item the machine cannot compute leaves before the list has written anything.
FOR I = 3 TO 0 STEP -1
  PRINT I; 10 MOD I
NEXT I
END
