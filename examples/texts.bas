' Texts: a table with headings from DATA, a word count and a Caesar cipher.
FORMAT "####"

' The table: the headings and the rows come from DATA, the rule is built in a loop.
READ COLUMNS
DIM HEADING$(COLUMNS)
LINE$ = ""
RULE$ = ""
FOR I = 1 TO COLUMNS
  READ HEADING$(I)
  LINE$ = LINE$ + LEFT$(HEADING$(I) + SPACE$(10), 10)
  RULE$ = RULE$ + STRING$(9, "-") + " "
NEXT I
PRINT RTRIM$(LINE$)
PRINT RTRIM$(RULE$)
READ ROWS
FOR R = 1 TO ROWS
  READ CITY$, PEOPLE, AREA
  PRINT LEFT$(CITY$ + SPACE$(10), 10) + RIGHT$(SPACE$(10) + STR$(PEOPLE), 9) + RIGHT$(SPACE$(10) + STR$(AREA), 10)
NEXT R
DATA 3, "City", "People", "Area"
DATA 3
DATA "Тверь", 416, 152, "Omsk", 1110, 572, "Пермь", 1027, 800

' Words: what stands between blanks, counted and the longest one found.
FUNCTION WORDCOUNT(T$)
  N = 0
  INWORD = FALSE
  FOR I = 1 TO LEN(T$)
    IF MID$(T$, I, 1) = " " THEN
      INWORD = FALSE
    ELSEIF NOT INWORD THEN
      INWORD = TRUE
      N = N + 1
    END IF
  NEXT I
  WORDCOUNT = N
END FUNCTION

FUNCTION LONGEST$(T$)
  BEST$ = ""
  REST$ = LTRIM$(T$) + " "
  WHILE LEN(REST$) > 0
    P = INSTR(REST$, " ")
    WORD$ = LEFT$(REST$, P - 1)
    IF LEN(WORD$) > LEN(BEST$) THEN BEST$ = WORD$
    REST$ = LTRIM$(MID$(REST$, P + 1))
  WEND
  LONGEST$ = BEST$
END FUNCTION

SENTENCE$ = "  the quick brown fox   jumps over the lazy dog "
PRINT "words:"; WORDCOUNT(SENTENCE$); " longest: "; LONGEST$(SENTENCE$)
PRINT "in capitals: "; UCASE$(LONGEST$("съешь же ещё этих мягких булок"))

' Caesar: every Latin letter moved on by a key, the others left as they are.
FUNCTION CAESAR$(T$, KEY)
  OUT$ = ""
  FOR I = 1 TO LEN(T$)
    C$ = MID$(T$, I, 1)
    IF C$ >= "A" AND C$ <= "Z" THEN
      C$ = CHR$(65 + (ASC(C$) - 65 + KEY + 26) MOD 26)
    ELSEIF C$ >= "a" AND C$ <= "z" THEN
      C$ = CHR$(97 + (ASC(C$) - 97 + KEY + 26) MOD 26)
    END IF
    OUT$ = OUT$ + C$
  NEXT I
  CAESAR$ = OUT$
END FUNCTION

SECRET$ = CAESAR$("Veni, vidi, vici!", 3)
PRINT SECRET$; "->"; CAESAR$(SECRET$, -3)
END
