' A WEND inside a FOR would close the FOR's loop without counting on.
PRINT "not run"
FOR I = 1 TO 3
X = 1
WEND
NEXT
