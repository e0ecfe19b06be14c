' Texts read from standard input: INPUT takes one answer, LINE INPUT the whole line.
FORMAT "###"
INPUT "Name"; NAME$
LINE INPUT "Address: "; ADDRESS$
COUNT = 0
DO
  LINE INPUT ITEM$
  IF ITEM$ = "." THEN EXIT DO
  COUNT = COUNT + 1
  PRINT COUNT; "<" + ITEM$ + ">"
LOOP
PRINT NAME$ + " lives at " + ADDRESS$
