' Recursion: functions that call themselves, and a SUB that does.
FUNCTION FACT(N)
  IF N <= 1 THEN
    FACT = 1
  ELSE
    FACT = N * FACT(N - 1)
  END IF
END FUNCTION

FUNCTION FIB(N)
  IF N < 2 THEN
    FIB = N
  ELSE
    FIB = FIB(N - 1) + FIB(N - 2)
  END IF
END FUNCTION

' Moves of the towers of Hanoi: COUNT receives the number of moves.
SUB HANOI(DISKS, COUNT)
  IF DISKS > 0 THEN
    CALL HANOI(DISKS - 1, COUNT)
    COUNT = COUNT + 1
    CALL HANOI(DISKS - 1, COUNT)
  END IF
END SUB

PRINT "10! ="; FACT(10)
PRINT "FIB(20) ="; FIB(20)
MOVES = 0
CALL HANOI(6, MOVES)
PRINT "moves for 6 disks:"; MOVES
END
