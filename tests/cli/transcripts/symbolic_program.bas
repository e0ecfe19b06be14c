PRINT "d/dx:"
DIFF (SIN(X)*X, X)
DIFF (SQR(X), X)
SIMPLIFY ((A*B))*1
DIFF X^2, X
PRINT "not reached"
