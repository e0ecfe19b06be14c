REM Errors at known lines, for the lines tools read
LOAD "no_such_module.bas"

X = 1 + _
    2
' $INCLUDE "error_lines.inc"
PRINT X
CALL BROKEN
PRINT "not reached"
