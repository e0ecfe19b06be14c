' CONST: names that keep their value; they follow the scope of a variable
' declared where they stand.
FORMAT "#####.####"
CONST G = 9.81, HEIGHT = 20
SUB FALLTIME(H)
  CONST HALF = 0.5
  PRINT "from"; H; "m:"; SQR(H / (HALF * G)); "s"
END SUB
FALLTIME HEIGHT
FALLTIME 5
PRINT "G is still"; G
