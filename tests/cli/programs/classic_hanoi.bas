10 REM Towers of Hanoi with GOSUB: the recursion kept on explicit stacks
20 DEFINT A-Z
30 DIM N(20), F(20), T(20), V(20), R(20)
40 SP = 1: N(1) = 4: F(1) = 1: T(1) = 3: V(1) = 2: MOVES = 0
50 GOSUB 100
60 PRINT "Ходов:"; MOVES
70 END
100 REM move N(SP) disks from F(SP) to T(SP) by way of V(SP)
110 IF N(SP) = 0 THEN RETURN
120 R(SP) = 1
130 N(SP + 1) = N(SP) - 1: F(SP + 1) = F(SP): T(SP + 1) = V(SP): V(SP + 1) = T(SP)
140 SP = SP + 1: GOSUB 100: SP = SP - 1
150 MOVES = MOVES + 1
160 PRINT USING "##"; MOVES; : PRINT ": диск"; N(SP); "с"; F(SP); "на"; T(SP)
170 N(SP + 1) = N(SP) - 1: F(SP + 1) = V(SP): T(SP + 1) = T(SP): V(SP + 1) = F(SP)
180 SP = SP + 1: GOSUB 100: SP = SP - 1
190 RETURN
