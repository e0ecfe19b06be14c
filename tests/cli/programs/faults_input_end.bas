' A script fed too few values stops at the INPUT that finds no more.
INPUT "A"; A
INPUT "B"; B
PRINT "sum"; A + B
