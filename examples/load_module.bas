' LOAD reads a module beside this program and runs it; its procedures are
' then known to the program.
LOAD "geometry.bas"
PRINT "hypotenuse of 3 and 4:"; HYPOT(3, 4)
CALL CIRCLE.AREA(2, A)
PRINT "area of a circle of radius 2:"; A
END
