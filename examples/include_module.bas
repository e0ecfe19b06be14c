' The module is read in where the directive stands, before the program runs.
REM $INCLUDE "geometry.bas"
PRINT "hypotenuse of 5 and 12:"; HYPOT(5, 12)
CALL CIRCLE.AREA(1, A)
PRINT "area of the unit circle:"; A
END
