// The text kind of value: names ending in "$", their operations, functions and
// statements, and the type error where texts and numbers meet.

#include "interpreter/dialect_fixture.h"

namespace orvanta {
namespace {

// The reports are compared whole, so these texts must match the interpreter's messages letter for
// letter. In this file the first goes with error 220 and the second with 221.
const char kMismatch[] = "Несоответствие типов";
const char kBadArgument[] = "Недопустимый аргумент функции";

// Expected output follows the layout of PRINT with semicolons: a blank after each item, and a
// short whole number set right in three columns, so 5 comes out as "  5 ". This is why an empty
// text between brackets shows two blanks, the one after "[" and its own.
TEST_F(DialectTest, TextsAreAssignedJoinedAndCompared) {
  // In the last row T$ grows from "a" to "aa-", then "aa-aa--", then "aa-aa--aa-aa---", so both
  // operands must still hold the old text while the new one is built. The rows ending in ";: LOOP"
  // and ";: NEXT" have no line end in their output because each PRINT closes with a semicolon.
  ExpectPrograms({
      {"assignment and +", {"A$ = \"ab\": B$ = A$ + \"c\" + A$: PRINT B$; LEN(B$)"}, "abcab   5 \r\n"},
      {"the empty text", {"E$ = \"\": PRINT \"[\"; E$; \"]\"; LEN(E$)"}, "[  ]   0 \r\n"},
      {"comparisons give -1 or 0",
       {"A$ = \"abc\"", "PRINT A$ = \"abc\"; A$ <> \"abc\"; A$ < \"abd\"; A$ > \"ab\"; A$ <= \"abc\"; \"b\" >= A$"},
       " -1   0  -1  -1  -1  -1 \r\n"},
      {"bytes in order: capitals first, Cyrillic after Latin",
       {"PRINT \"Z\" < \"a\"; \"я\" > \"z\"; \"А\" < \"а\"; \"\" < \"a\""}, " -1  -1  -1  -1 \r\n"},
      {"conditions of IF, WHILE and DO",
       {"S$ = \"\"", "WHILE S$ <> \"xxx\": S$ = S$ + \"x\": WEND", "IF S$ = \"xxx\" AND LEN(S$) = 3 THEN PRINT \"yes\"",
        "DO UNTIL S$ = \"\": S$ = LEFT$(S$, LEN(S$) - 1): PRINT LEN(S$);: LOOP"},
       "yes \r\n  2   1   0 "},
      {"FOR over the characters", {"W$ = \"abc\"", "FOR I = LEN(W$) TO 1 STEP -1: PRINT MID$(W$, I, 1);: NEXT"},
       "c b a "},
      {"a text appended to itself", {"T$ = \"a\"", "FOR I = 1 TO 3: T$ = T$ + T$ + \"-\": NEXT: PRINT T$"},
       "aa-aa--aa-aa--- \r\n"},
  });
}

// In the WHILE row A$ stays one step behind B$: "b" and "ba" after the first pass, "babc" and
// "babcd" after the fourth. A beginning of a text sorts before the longer text, so N counts all 4
// passes. In the FOR row the lengths 1, 2 and 3 are summed twice, giving 12.
TEST_F(DialectTest, RowsOfTextsInLoopsThatCompileRunAsWritten) {
  // Assignments and conditions of texts among numeric rows the compiled forms take.
  ExpectPrograms({
      {"a WHILE loop",
       {"A$ = \"\": B$ = \"b\": I = 0: N = 0", "WHILE I < 4", "I = I + 1", "A$ = B$", "B$ = B$ + CHR$(96 + I)",
        "IF A$ < B$ THEN N = N + 1", "WEND", "PRINT A$; \" \"; B$; N"},
       "babc   babcd   4 \r\n"},
      {"a FOR loop over an array", {"DIM W$(3)", "FOR I = 1 TO 3: W$(I) = STRING$(I, \"*\"): NEXT",
                                    "T = 0: FOR K = 1 TO 2: FOR I = 1 TO 3: T = T + LEN(W$(I)): NEXT: NEXT", "PRINT T; W$(3)"},
       " 12 *** \r\n"},
  });
}

TEST_F(DialectTest, MixingKindsIsATypeError) {
  // The first number of a program report counts statements, not lines, and the first statement of
  // a program is 3. The quoted statement has its blanks removed.
  EXPECT_EQ(Program({"A$ = 1"}), ProgramReport(3, 220, kMismatch, "A$=1"));
  EXPECT_EQ(Program({"X = \"a\""}), ProgramReport(3, 220, kMismatch, "X=\"a\""));
  EXPECT_EQ(Program({"A$ = \"a\" + 1"}), ProgramReport(3, 220, kMismatch, "A$=\"a\"+1"));
  // The quoted text stops before THEN, so the report shows only the part read when the kinds
  // clashed.
  EXPECT_EQ(Program({"A$ = \"a\"", "IF A$ = 1 THEN PRINT 1"}), ProgramReport(4, 220, kMismatch, "IF A$=1"));
  // A text is no condition by itself, not even one that is not empty; it has to be compared with
  // another text.
  EXPECT_EQ(Program({"A$ = \"a\"", "WHILE A$: WEND"}), ProgramReport(4, 220, kMismatch, "WHILE A$"));
  EXPECT_EQ(Program({"A$ = \"a\" * \"b\""}), ProgramReport(3, 220, kMismatch, "A$=\"a\"*\"b\""));
  EXPECT_EQ(Program({"X = -\"a\""}), ProgramReport(3, 220, kMismatch, "X=-\"a\""));
  // Three statements on one line are counted separately, so SWAP is statement 5.
  EXPECT_EQ(Program({"A$ = \"a\": X = 1: SWAP A$, X"}), ProgramReport(5, 220, kMismatch, "SWAP A$,X"));
  EXPECT_EQ(Program({"DIM N$(2): N$(1) = 5"}), ProgramReport(4, 220, kMismatch, "N$(1)=5"));
  EXPECT_EQ(Program({"X = SIN(\"a\")"}), ProgramReport(3, 220, kMismatch, "X=SIN(\"a\")"));
  EXPECT_EQ(Program({"CONST C$ = 2"}), ProgramReport(3, 220, kMismatch, "CONST C$=2"));
  // A calculator report carries no statement number, and the name keeps its small letter.
  EXPECT_EQ(Calculator({"x = \"a\""}), CalculatorReport(220, kMismatch, "x=\"a\""));
}

// Positions count from 1. INSTR(3, "banana", "an") starts at the third character but answers 4, a
// position in the whole text. STRING$(3, "ab") repeats the first character only, and STRING$(2,
// 66) takes a character code. In the nested row P is 4 and the next blank is at 8, so MID$ takes 8
// - 4 - 1 = 3 characters, "two".
TEST_F(DialectTest, TextFunctionsInPrograms) {
  ExpectPrograms({
      {"parts", {"A$ = \"Hello\"", "PRINT LEFT$(A$, 2); RIGHT$(A$, 3); MID$(A$, 2, 3); MID$(A$, 4)"},
       "He llo ell lo \r\n"},
      {"search", {"PRINT INSTR(\"banana\", \"an\"); INSTR(3, \"banana\", \"an\"); INSTR(\"banana\", \"x\")"},
       "  2   4   0 \r\n"},
      {"case and blanks", {"PRINT UCASE$(\"ёжик abc\"); LCASE$(\"ЁЖИК ABC\"); \"[\"; LTRIM$(\"  x \"); RTRIM$(\" y  \"); \"]\""},
       "ЁЖИК ABC ёжик abc [ x   y ] \r\n"},
      {"made texts", {"PRINT SPACE$(2) + \"|\"; STRING$(3, \"ab\"); STRING$(2, 66); CHR$(65) + CHR$(223)"},
       "  | aaa BB AЯ \r\n"},
      {"codes", {"PRINT ASC(\"A\"); ASC(\"я\"); ASC(\"Ё\")"}, " 65 255 168 \r\n"},
      {"numbers as texts", {"PRINT STR$(42) + \"|\" + STR$(-3.25) + \"|\" + STR$(0.1) + \"|\" + STR$(1.5E+20)"},
       " 42|-3.25| 0.1| 1.5E+20 \r\n"},
      {"texts as numbers", {"PRINT VAL(\"12.5\") * 2; VAL(\"x1\"); VAL(\" -3e2 \")"}, " 25   0 -300 \r\n"},
      {"bases", {"PRINT HEX$(255); \" \"; OCT$(64); \" \"; HEX$(-1)"}, "FF   100   FFFFFFFF \r\n"},
      {"nested", {"A$ = \"one two three\"", "P = INSTR(A$, \" \")",
                  "PRINT UCASE$(LEFT$(A$, P - 1)) + \"/\" + MID$(A$, P + 1, INSTR(P + 1, A$, \" \") - P - 1)"},
       "ONE/two \r\n"},
  });
  // The refused argument does not silence PRINT: the report is followed by a line with 0 in place
  // of the value. The assignments below print nothing after their reports.
  EXPECT_EQ(Program({"PRINT LEFT$(\"abc\", -1)"}), ProgramReport(3, 221, kBadArgument, "PRINT LEFT$(\"abc\",-1)") + "  0 \r\n");
  // An empty text has no first character whose code could be given, so it is an error and not 0.
  EXPECT_EQ(Program({"X = ASC(\"\")"}), ProgramReport(3, 221, kBadArgument, "X=ASC(\"\")"));
  // Position 0 lies before the first character and is refused, not moved up to 1.
  EXPECT_EQ(Program({"A$ = MID$(\"abc\", 0)"}), ProgramReport(3, 221, kBadArgument, "A$=MID$(\"abc\",0)"));
  // A character is one byte, so 255 is the highest code and 256 is the first one refused.
  EXPECT_EQ(Program({"A$ = CHR$(256)"}), ProgramReport(3, 221, kBadArgument, "A$=CHR$(256)"));
  // A count past the longest text is reported as a bad argument, 221, and not as the too long text
  // of error 222.
  EXPECT_EQ(Program({"A$ = SPACE$(40000)"}), ProgramReport(3, 221, kBadArgument, "A$=SPACE$(40000)"));
  // LEN of a number is error 87, unlike SIN of a text, which is the mismatch 220. A wrong number
  // of arguments gets the same 87.
  EXPECT_EQ(Program({"X = LEN(5)"}), ProgramReport(3, 87, "Ошибка в арифметическо-логическом выражении", "X=LEN(5)"));
  EXPECT_EQ(Program({"X = LEN(\"a\", \"b\")"}),
            ProgramReport(3, 87, "Ошибка в арифметическо-логическом выражении", "X=LEN(\"a\",\"b\")"));
}

TEST_F(DialectTest, ATextLongerThan32767IsRefused) {
  // The first line shows that exactly 32767 characters are still accepted, and the second adds one
  // more. PRINT is statement 4, so the failing assignment is statement 5.
  EXPECT_EQ(Program({"A$ = SPACE$(32767): PRINT LEN(A$)", "A$ = A$ + \"x\""}),
            "32767 \r\n" + ProgramReport(5, 222, "Текст длиннее 32767 символов", "A$=A$+\"x\""));
}

// The array row tells the two readings apart: LEN(2) as the function would be refused for its
// numeric argument, while the element gives 7. Likewise VAL(2) gives 20 only if the user's
// function is the one called.
TEST_F(DialectTest, NamesOfTheNewNumberFunctionsKeepTheirOldMeaning) {
  // LEN, VAL, ASC and INSTR are functions only followed by "(" and where no array
  // or user function has the name.
  ExpectPrograms({
      {"variables", {"LEN = 3: VAL = 4: ASC = 5: INSTR = 6: PRINT LEN + VAL + ASC + INSTR"}, " 18 \r\n"},
      {"an array", {"DIM LEN(3): LEN(2) = 7: PRINT LEN(2)"}, "  7 \r\n"},
      {"a user function", {"FUNCTION VAL(X)", "VAL = X * 10", "END FUNCTION", "PRINT VAL(2)"}, " 20 \r\n"},
  });
  // The same holds in the calculator, where len is assigned 2 and then multiplied to 6.
  ExpectCalculator({{"calculator", {"len = 2", "len * 3"}, " len =      2 \r\n ans =      6 \r\n"}});
}

// The number of characters replaced is the smallest of three: the count given, the length of the
// new text, and what is left of the old text from the start position. For "abc" from 2 with
// "123456" that is 2, giving "a12", so the length of the variable does not change.
TEST_F(DialectTest, MidAsAStatementReplacesCharactersInPlace) {
  // In the last row B$ takes its value from A$ before the change. Writing into A$ must leave B$ at
  // "abc", whatever the two share inside.
  ExpectPrograms({
      {"as many as given", {"A$ = \"abcdef\": MID$(A$, 2, 2) = \"XYZ\": PRINT A$"}, "aXYdef \r\n"},
      {"as many as the text has", {"A$ = \"abcdef\": MID$(A$, 3) = \"12\": PRINT A$"}, "ab12ef \r\n"},
      {"never past the end", {"A$ = \"abc\": MID$(A$, 2) = \"123456\": PRINT A$; LEN(A$)"}, "a12   3 \r\n"},
      {"the text shared before stays", {"A$ = \"abc\": B$ = A$: MID$(A$, 1, 1) = \"z\": PRINT A$; B$"},
       "zbc abc \r\n"},
  });
  // Position 4 is just past the end of "abc". There is nothing to replace there, so it is an error
  // and not an append.
  EXPECT_EQ(Program({"A$ = \"abc\": MID$(A$, 4) = \"x\""}), ProgramReport(4, 221, kBadArgument, "MID$(A$,4)=\"x\""));
  // The target must be a text variable; a numeric one is a mismatch of kinds, reported before
  // anything is replaced.
  EXPECT_EQ(Program({"X = 1: MID$(X, 1) = \"x\""}), ProgramReport(4, 220, kMismatch, "MID$(X,1)=\"x\""));
}

// DIM N$(3) gives four elements, 0 to 3, and those not assigned read as empty texts. In the SWAP
// row the first swap makes N$(0) "y" and N$(2) "x"; the second trades "y" for the "v" of V$, which
// prints as "y v x".
TEST_F(DialectTest, ArraysOfTexts) {
  ExpectPrograms({
      {"elements start empty", {"DIM N$(3): N$(1) = \"a\": N$(3) = N$(1) + \"b\"",
                                "FOR I = 0 TO 3: PRINT \"<\" + N$(I) + \">\";: NEXT: PRINT UBOUND(N$); LBOUND(N$)"},
       "<> <a> <> <ab>   3   0 \r\n"},
      {"two dimensions and bounds", {"DIM G$(1 TO 2, 1 TO 2): G$(2, 1) = \"x\": PRINT G$(2, 1); UBOUND(G$, 2)"},
       "x   2 \r\n"},
      {"REDIM empties them", {"DIM N$(2): N$(1) = \"a\": REDIM N$(4): PRINT \"[\" + N$(1) + \"]\"; UBOUND(N$)"},
       "[]   4 \r\n"},
      {"SWAP of elements and variables",
       {"DIM N$(2): N$(0) = \"x\": N$(2) = \"y\": SWAP N$(0), N$(2): V$ = \"v\": SWAP V$, N$(0)",
        "PRINT V$; N$(0); N$(2)"},
       "y v x \r\n"},
      {"a numeric subscript from a text", {"DIM C(5): C(LEN(\"abc\")) = 9: PRINT C(3)"}, "  9 \r\n"},
  });
  // After ERASE the name is no array any more, so the assignment fails with the expression error
  // 87 and not with the subscript error 26.
  EXPECT_EQ(Program({"DIM N$(2): ERASE N$: N$(1) = \"a\""}),
            ProgramReport(5, 87, "Ошибка в арифметическо-логическом выражении", "N$(1)=\"a\""));
  // The array still exists here, but 3 is past its upper bound 2. The test looks only for the
  // error code.
  EXPECT_NE(Program({"DIM N$(2): N$(3) = \"a\""}).find("26;"), std::string::npos);
}

// Where the DATA line stands does not matter: in the last row it comes after the READ that uses
// it. A number keeps its written form when read as a text, so 12.50 does not become 12.5, but 1d2
// arrives as "1E2". Quotes protect a comma inside an item, and "" gives an empty text.
TEST_F(DialectTest, DataItemsAreTextsOrNumbers) {
  ExpectPrograms({
      {"quoted, unquoted and numbers",
       {"DATA \"Name, first\", 3, plain, \"\"", "READ A$, N, B$, C$", "PRINT A$; N; B$; \"[\" + C$ + \"]\""},
       "Name, first   3 plain [] \r\n"},
      // An unquoted text item keeps its letters and blanks as written.
      {"as written", {"DATA  Анна  Каренина , Tolstoy: READ A$, B$", "PRINT \"[\" + A$ + \"][\" + B$ + \"]\""},
       "[Анна  Каренина][Tolstoy] \r\n"},
      {"a number read as a text", {"DATA 12.50", "READ T$: PRINT T$ + \"!\""}, "12.50! \r\n"},
      {"numbers as the lexer reads them", {"DATA 1d2, - 2.5, pi", "READ A$, X, Y", "PRINT A$; X; Y"},
       "1E2 -2.50 3.14 \r\n"},
      {"a variable DATA", {"DATA = 4: DATA(1) = 2", "PRINT DATA"}, "  4 \r\n"},
      {"a comment after the items", {"DATA 7, Seven ' a number and a word", "READ N, W$: PRINT N; W$"},
       "  7 Seven \r\n"},
      {"into an array", {"DIM W$(2)", "FOR I = 1 TO 2: READ W$(I): NEXT", "PRINT W$(2); W$(1)", "DATA \"a\", \"b\""},
       "b a \r\n"},
  });
  // A quoted item cannot go into a numeric variable. The error is raised at READ, statement 4, and
  // not at the DATA line.
  EXPECT_EQ(Program({"DATA \"x\"", "READ N"}), ProgramReport(4, 220, kMismatch, "READ N"));
}

TEST_F(DialectTest, InputAndLineInputReadTexts) {
  // The answers are used up in order, one for each variable. INPUT drops the outer blanks and the
  // quotes of its text answer and keeps the comma between them, while LINE INPUT keeps the whole
  // line as typed.
  host.inputAnswers = {"  \"Bob, Jr\"  ", "42", " a, b ,c "};
  EXPECT_EQ(Program({"INPUT \"Who\"; N$, X", "LINE INPUT \"Line: \"; L$", "PRINT \"[\" + N$ + \"]\"; X; \"[\" + L$ + \"]\""}),
            "Who   \"Bob, Jr\"  \r\n42\r\nLine:  a, b ,c \r\n[Bob, Jr]  42 [ a, b ,c ] \r\n");
  host.inputAnswers = {"x"};
  EXPECT_EQ(Program({"LINE INPUT N"}), ProgramReport(3, 220, kMismatch, "LINE INPUT N"));
  // An answer takes up to the 32,767 bytes of a text, longer is error 222.
  host.inputAnswers = {" " + std::string(32767, 'a') + " ", std::string(32767, 'b')};
  // The first answer is 32769 bytes long and fits only because INPUT drops the blank at each end.
  // Printing MID$(B$, 32767) shows that the last byte of the second answer was kept.
  EXPECT_NE(Program({"INPUT A$: LINE INPUT B$", "PRINT STR$(LEN(A$)); STR$(LEN(B$)); MID$(B$, 32767)"}).find(" 32767  32767 b \r\n"),
            std::string::npos);
  // One byte over the limit must be reported and not cut off.
  host.inputAnswers = {std::string(32768, 'c')};
  EXPECT_NE(Program({"LINE INPUT B$"}).find("  222;"), std::string::npos);
  // LINE stays a name.
  ExpectPrograms({{"a variable LINE", {"LINE = 2: PRINT LINE"}, "  2 \r\n"}});
}

// REV$ calls itself on the text without its first character, so each level needs its own S$. SHOUT
// works on the caller's variables: two calls turn "hey" into "HEY!" and then "HEY!!", and C into
// 2. Adding "" to W$ makes the argument an expression, so the SUB changes a copy and W$ stays "w".
TEST_F(DialectTest, ProceduresTakeAndReturnTexts) {
  ExpectPrograms({
      {"a FUNCTION returning a text",
       {"FUNCTION GREET$(N$, K)", "GREET$ = \"Hi \" + N$ + STRING$(K, \"!\")", "END FUNCTION",
        "PRINT GREET$(\"Ann\", 2); LEN(GREET$(\"\", 0))"},
       "Hi Ann!!   3 \r\n"},
      {"a numeric FUNCTION of a text", {"FUNCTION VOWELS(S$)", "V = 0",
                                        "FOR I = 1 TO LEN(S$): IF INSTR(\"aeiou\", MID$(S$, I, 1)) > 0 THEN V = V + 1",
                                        "NEXT: VOWELS = V", "END FUNCTION", "PRINT VOWELS(\"education\")"},
       "  5 \r\n"},
      {"a DEF FN", {"DEF FNLAST$(X$) = RIGHT$(X$, 1)", "PRINT FNLAST$(\"xyz\")"}, "z \r\n"},
      {"recursion", {"FUNCTION REV$(S$)", "IF LEN(S$) <= 1 THEN", "REV$ = S$", "ELSE",
                     "REV$ = REV$(MID$(S$, 2)) + LEFT$(S$, 1)", "END IF", "END FUNCTION", "PRINT REV$(\"abcd\")"},
       "dcba \r\n"},
      {"SUB parameters by reference",
       {"SUB SHOUT(T$, N)", "T$ = UCASE$(T$) + \"!\": N = N + 1", "END SUB",
        "W$ = \"hey\": C = 0: SHOUT W$, C: CALL SHOUT(W$, C): PRINT W$; C"},
       "HEY!!   2 \r\n"},
      {"an expression is passed by value",
       {"SUB S(T$)", "T$ = \"changed\"", "END SUB", "W$ = \"w\": S W$ + \"\": PRINT W$"}, "w \r\n"},
      {"CONST with a text", {"CONST TITLE$ = \"Table, 1\", N = 2", "PRINT TITLE$; N"}, "Table, 1   2 \r\n"},
  });
  // The mismatch is reported at the call, statement 6, and PRINT still writes a 0 after it. For a
  // SUB, below, the report names the header instead.
  EXPECT_EQ(Program({"FUNCTION F(X)", "F = X", "END FUNCTION", "PRINT F(\"a\")"}),
            ProgramReport(6, 220, kMismatch, "PRINT F(\"a\")") + "  0 \r\n");
  // Reported where the parameters are bound.
  EXPECT_EQ(Program({"SUB S(T$)", "END SUB", "S 5"}), ProgramReport(3, 220, kMismatch, "SUB S(T$)"));
  // Both sides are texts, so this is the error for changing a constant and not a mismatch.
  EXPECT_EQ(Program({"CONST C$ = \"a\"", "C$ = \"b\""}),
            ProgramReport(4, 204, "Попытка изменить значение константы", "C$=\"b\""));
}

TEST_F(DialectTest, PrintUsingWritesTextsInTheirFields) {
  ExpectPrograms({
      {"the three fields", {"A$ = \"Orvanta\"", "PRINT USING \"!\"; A$", "PRINT USING \"\\  \\\"; A$; \"ab\" + \"\"",
                            "PRINT USING \"& ###.#\"; A$; 2.25"},
       "O \r\nOrva ab   \r\nOrvanta 2.3 \r\n"},
      // A string alone is written as it always was.
      {"a string alone", {"PRINT USING \"!\"; \"whole\"; \"$ too\""}, "whole $ too \r\n"},
      // The picture may be a text variable or expression.
      {"a picture in a variable",
       {"P$ = \"###.##\": A$ = \"Orvanta\"", "PRINT USING P$; 3.14159; 2", "PRINT USING LEFT$(\"\\  \\\", 4); A$",
        "PRINT USING STRING$(2, \"#\") + \".#\"; 2.25"},
       "3.14 2.00 \r\nOrva \r\n2.3 \r\n"},
  });
  // A picture may be computed, but its value has to be a text.
  EXPECT_EQ(Program({"PRINT USING LEN(\"ab\"); 5"}),
            ProgramReport(3, 220, kMismatch, "PRINT USING LEN(\"ab\");5"));
}

// The first matching CASE wins: "zz" also satisfies IS >= "x" but prints "range", because it is
// listed in the earlier CASE. "avocado" lies between "apple" and "banana", "cherry" fits nothing,
// and the comma within "a, b" does not split the item.
TEST_F(DialectTest, SelectCaseOfATextComparesTexts) {
  const std::vector<std::string> select = {
      "SUB KIND(W$)", "SELECT CASE W$", "CASE \"a, b\"", "PRINT \"pair\";", "CASE \"apple\" TO \"banana\", \"zz\"",
      "PRINT \"range\";", "CASE IS >= \"x\"", "PRINT \"late\";", "CASE ELSE", "PRINT \"other\";", "END SELECT",
      "END SUB"};
  // Works on a copy, so the shared lines of the SUB stay as they are and only the calling line
  // differs.
  auto with = [&](const std::string& last) {
    std::vector<std::string> lines = select;
    lines.push_back(last);
    return lines;
  };
  ExpectPrograms({
      {"each kind of item",
       with("KIND \"a, b\": KIND \"avocado\": KIND \"cherry\": KIND \"zz\": KIND \"xylophone\": KIND \"\""),
       "pair range other range late other "},
  });
  // The kinds are compared when a CASE is reached, so the report names statement 4 and not the
  // SELECT, in both directions.
  EXPECT_EQ(Program({"SELECT CASE \"a\"", "CASE 1", "END SELECT"}), ProgramReport(4, 220, kMismatch, "CASE 1"));
  EXPECT_EQ(Program({"SELECT CASE 1", "CASE \"a\"", "END SELECT"}), ProgramReport(4, 220, kMismatch, "CASE \"a\""));
}

// A bare numeric expression is stored and shown as ans, while a bare text expression is shown
// under its own source with the blanks removed. A closing semicolon suppresses the echo, so b$
// appears only when it is named on the next line.
TEST_F(DialectTest, TheCalculatorShowsTexts) {
  ExpectCalculator({
      {"echo and a bare name", {"a$ = \"Xy\"", "a$", "b$ = a$ + \"!\";", "b$"},
       " a$ = Xy \r\n a$ = Xy \r\n b$ = Xy! \r\n"},
      {"a bare text expression", {"w$ = \"word\"", "left$(w$, 2) + \"!\""}, " w$ = word \r\n left$(w$,2)+\"!\" = wo! \r\n"},
      {"a bare number of texts", {"len(\"abc\")"}, " ans =      3 \r\n"},
      {"bare expressions that start with a number, a text, a bracket or a sign",
       {"s$ = \"abc\"", "1 + len(s$)", "-len(s$)", "\"ab\" + s$", "(s$ + \"x\")", "(len(s$) = 3)"},
       " s$ = abc \r\n ans =      4 \r\n ans =     -3 \r\n \"ab\"+s$ = ababc \r\n (s$+\"x\") = abcx \r\n"
       " ans =     -1 \r\n"},
      {"letter case is kept", {"t$ = \"AbC\"", "print t$; lcase$(t$)"}, " t$ = AbC \r\nAbC abc \r\n"},
      {"zones", {"print \"a\", \"b\"; \"c\""}, "a             b c \r\n"},
  });
  // The listing puts texts in quotes, unlike the echo. Only these parts are searched for, and the
  // whole listing is printed if one is absent.
  const std::string listing = Calculator({"x = 2", "s$ = \"two words\"", "print all"});
  EXPECT_NE(listing.find("Переменные:ans x s$ \r\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find(" x =      2\r\n s$ = \"two words\"\r\n"), std::string::npos) << listing;
}

}  // namespace
}  // namespace orvanta
