10 REM The game of life on a small torus, line-numbered
20 DEFINT A-Z
30 W = 8: H = 6
40 DIM G(H, W), NG(H, W)
50 FOR Y = 1 TO H: FOR X = 1 TO W: G(Y, X) = 0: NEXT X: NEXT Y
60 REM a glider
70 G(1, 2) = 1: G(2, 3) = 1: G(3, 1) = 1: G(3, 2) = 1: G(3, 3) = 1
80 FOR GEN = 0 TO 4
90   PRINT "Поколение"; GEN
100  GOSUB 300
110  GOSUB 200
120 NEXT GEN
130 END
200 REM the next generation
210 FOR Y = 1 TO H
220   FOR X = 1 TO W
230     C = 0
240     FOR DY = -1 TO 1: FOR DX = -1 TO 1
250       IF DY = 0 AND DX = 0 THEN 270
260       C = C + G((Y + DY + H - 1) MOD H + 1, (X + DX + W - 1) MOD W + 1)
270     NEXT DX: NEXT DY
280     NG(Y, X) = 0: IF C = 3 OR (C = 2 AND G(Y, X) = 1) THEN NG(Y, X) = 1
285   NEXT X
290 NEXT Y
292 FOR Y = 1 TO H: FOR X = 1 TO W: G(Y, X) = NG(Y, X): NEXT X: NEXT Y
295 RETURN
300 REM show the grid
310 FOR Y = 1 TO H
320   L$ = ""
330   FOR X = 1 TO W
340     IF G(Y, X) = 1 THEN L$ = L$ + "*" ELSE L$ = L$ + "."
350   NEXT X
360   PRINT L$
370 NEXT Y
380 RETURN
