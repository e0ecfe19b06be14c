' Names that hold texts by declaration: AS STRING and DEFSTR.
DECLARE FUNCTION Framed (S AS STRING, N) AS STRING
DECLARE SUB Shout (T AS STRING)
DIM Title AS STRING, Names(3) AS STRING, Who AS STRING
Title = "Гости"
S = 3
FOR I = 1 TO S
  READ Names(I)
NEXT I
DATA Анна, Борис, Вера
PRINT Framed(Title, 9); "|"; UBOUND(Names)
FOR I = 1 TO S
  Who = Names(I)
  Shout Who
  PRINT Who;
NEXT I
PRINT
REDIM Names(1)
Names(1) = Title$ + "!"
PRINT Names$(1); LEN(Names(1))
DEFSTR W
Word = MID$(Title, 2, 3)
W% = 7
PRINT Word; W%; UCASE$(Word)
Picture$ = "##.#"
PRINT USING Picture$; 2.25; LEN(Title)
Title = 1
FUNCTION Framed (S AS STRING, N) AS STRING
  Framed = "[" + S + SPACE$(N - LEN(S)) + "]"
END FUNCTION
SUB Shout (T AS STRING)
  T = UCASE$(T)
END SUB
