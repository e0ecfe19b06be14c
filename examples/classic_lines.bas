10 REM A loan paid off in equal monthly payments, in classic line-numbered BASIC
20 FORMAT "#########.##"
30 LET P = 10000: R = 0.06: N = 6
40 GOSUB 500
50 PRINT "payment"; M
60 B = P
70 FOR K = 1 TO N
80   I = B * R / 12
90   B = B + I - M
100  PRINT K; I; B
110 NEXT K
120 REM the same loan at three rates, chosen by ON ... GOTO
130 FOR C = 1 TO 4
140   ON C GOTO 200, 210, 220
150   PRINT "no rate"; C
160   GOTO 300
200   R = 0.03: GOTO 230
210   R = 0.06: GOTO 230
220   R = 0.12
230   GOSUB 500
240   PRINT "rate"; R * 100; "% payment"; M
300 NEXT C
310 END
500 REM payment M of loan P at yearly rate R over N months
510 Q = R / 12
520 M = P * Q / (1 - (1 + Q) ^ (-N))
530 RETURN
