' A NEXT inside a one-line IF's branch would leave the loop open on the other branch.
PRINT "not run"
FOR I = 1 TO 3: IF I > 1 THEN PRINT "big" ELSE PRINT "small": NEXT
