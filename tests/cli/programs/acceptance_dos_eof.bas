' A DOS text file: CP866, CR LF line ends and the end-of-file mark Ctrl-Z.
PRINT "Привет из DOS"
PRINT 2 + 2
