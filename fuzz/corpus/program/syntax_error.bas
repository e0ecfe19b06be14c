x = 2
PRINT x +
