PRINT "Привет"
