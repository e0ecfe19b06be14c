PRINT "before"
' $INCLUDE "no_such_module.inc"
PRINT "not run"
