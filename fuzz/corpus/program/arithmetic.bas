x = 2
PRINT x * 3; "ok"
END
