/*
 * Runs tables of calls to the BASIC text functions and compares each outcome with the expected
 * one. The helpers build arguments and cases, and ExpectCases takes each case through lookup by
 * name, then the call, then the status, and only for a successful case the kind and value of the
 * result. The PRINT USING test stands apart and calls TextInField directly.
 */
#include "engine/text_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// One argument written as a text (T) or a number (N).
TextArgument T(const char* text) {
  TextArgument a;
  a.isText = true;
  a.text = text;
  return a;
}
// isText is not set here, so this relies on a fresh TextArgument counting as a number.
TextArgument N(double x) {
  TextArgument a;
  a.number = x;
  return a;
}

// isText chooses which of text and number is compared; the other is filler.
struct Case {
  const char* function;
  std::vector<TextArgument> arguments;
  TextFunctionStatus status;
  bool isText;
  std::string text;  // the text result
  double number;     // or the number result
};

constexpr auto kDone = TextFunctionStatus::kDone;
constexpr auto kRange = TextFunctionStatus::kOutOfRange;
constexpr auto kMismatch = TextFunctionStatus::kTypeMismatch;

// The expected text is a std::string, so it may contain a zero byte, as the CHR$(0) case needs.
Case Text(const char* f, std::vector<TextArgument> a, std::string text) {
  return {f, std::move(a), kDone, true, std::move(text), 0};
}
Case Number(const char* f, std::vector<TextArgument> a, double x) { return {f, std::move(a), kDone, false, "", x}; }
// The kind, text and number given here are never compared, because ExpectCases stops at the status
// of a failing case.
Case Fails(const char* f, std::vector<TextArgument> a, TextFunctionStatus status) {
  return {f, std::move(a), status, false, "", 0};
}

// An unknown function name ends this whole table, since ASSERT_NE returns from the helper; a wrong
// result only records a failure and the next case still runs.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const TextFunctionInfo* info = FindTextFunction(c.function);
    ASSERT_NE(info, nullptr) << c.function;
    const TextFunctionResult r =
        ApplyTextFunction(info->function, c.arguments.data(), static_cast<int>(c.arguments.size()));
    // Rebuilds the call for the failure message, for example LEFT$ "abcdef" 2.500000.
    std::string context = c.function;
    for (const TextArgument& a : c.arguments) context += a.isText ? " \"" + std::string(a.text) + "\"" : " " + std::to_string(a.number);
    EXPECT_EQ(r.status, c.status) << context;
    if (c.status != kDone) continue;
    EXPECT_EQ(r.isText, c.isText) << context;
    // The kind declared in the function's table entry must agree with the kind the call really
    // gives.
    EXPECT_EQ(info->returnsText, c.isText) << context;
    if (c.isText) {
      EXPECT_EQ(r.text, c.text) << context;
    } else {
      // The comparison is exact, so expected numbers must be the very doubles the function
      // returns.
      EXPECT_EQ(r.number, c.number) << context;
    }
  }
}

// The $ belongs to the name: LEFT$ is found in any case, LEFT is not.
TEST(TextFunctionsTest, NamesAreFoundInEitherCaseOnlyWhole) {
  EXPECT_NE(FindTextFunction("left$"), nullptr);
  EXPECT_NE(FindTextFunction("Len"), nullptr);
  EXPECT_EQ(FindTextFunction("LEFT"), nullptr);
  EXPECT_EQ(FindTextFunction("LENS"), nullptr);
  EXPECT_EQ(FindTextFunction("SIN"), nullptr);
}

// Positions count from 1, so MID$ from 2 for 3 characters of "abcdef" is "bcd". A count beyond the
// end is cut short, and a start just past the end gives "", but start 0, negative counts and 40000
// are refused. Fractions are rounded: 2.5 gives 2 and 2.6 gives 3.
TEST(TextFunctionsTest, PartsOfTexts) {
  ExpectCases({
      Number("LEN", {T("")}, 0), Number("LEN", {T("abc")}, 3), Number("LEN", {T("\xEF\xF0\xE8")}, 3),
      Text("LEFT$", {T("abcdef"), N(2)}, "ab"), Text("LEFT$", {T("abc"), N(0)}, ""),
      Text("LEFT$", {T("abc"), N(10)}, "abc"), Text("LEFT$", {T(""), N(3)}, ""),
      Text("LEFT$", {T("abcdef"), N(2.5)}, "ab"), Text("LEFT$", {T("abcdef"), N(2.6)}, "abc"),
      Fails("LEFT$", {T("abc"), N(-1)}, kRange), Fails("LEFT$", {T("abc"), N(40000)}, kRange),
      Text("RIGHT$", {T("abcdef"), N(2)}, "ef"), Text("RIGHT$", {T("abc"), N(5)}, "abc"),
      Text("RIGHT$", {T("abc"), N(0)}, ""), Fails("RIGHT$", {T("abc"), N(-2)}, kRange),
      Text("MID$", {T("abcdef"), N(2), N(3)}, "bcd"), Text("MID$", {T("abcdef"), N(4)}, "def"),
      Text("MID$", {T("abcdef"), N(6), N(9)}, "f"), Text("MID$", {T("abc"), N(4), N(1)}, ""),
      Text("MID$", {T("abc"), N(1), N(0)}, ""), Fails("MID$", {T("abc"), N(0), N(1)}, kRange),
      Fails("MID$", {T("abc"), N(1), N(-1)}, kRange),
      Fails("LEFT$", {N(1), N(1)}, kMismatch), Fails("LEN", {N(5)}, kMismatch),
      Fails("MID$", {T("abc"), T("1")}, kMismatch),
  });
}

// A leading number is the start position, and the answer still counts from the beginning of the
// text: from 3, "an" in "banana" is at 4. An empty text is found at the start position only while
// that lies inside the searched text, so 3 in "abc" gives 3 and 4 gives 0.
TEST(TextFunctionsTest, SearchingForAText) {
  ExpectCases({
      Number("INSTR", {T("banana"), T("an")}, 2), Number("INSTR", {N(3), T("banana"), T("an")}, 4),
      Number("INSTR", {N(5), T("banana"), T("an")}, 0), Number("INSTR", {T("banana"), T("x")}, 0),
      Number("INSTR", {T("abc"), T("")}, 1), Number("INSTR", {N(3), T("abc"), T("")}, 3),
      Number("INSTR", {N(4), T("abc"), T("")}, 0), Number("INSTR", {T(""), T("")}, 0),
      Number("INSTR", {T("ab"), T("abc")}, 0),
      Number("INSTR", {T("\xEC\xE8\xF0"), T("\xF0")}, 3),
      Fails("INSTR", {N(0), T("abc"), T("b")}, kRange), Fails("INSTR", {T("abc"), N(1)}, kMismatch),
      Fails("INSTR", {N(1), T("abc")}, kMismatch),
  });
}

// Most letters change case by 0x20, but 0xB8 and 0xA8 are only 0x10 apart, so this pair needs its
// own rule. Characters without case, such as 0xB9, stay as they are.
TEST(TextFunctionsTest, LetterCaseCoversCyrillicInWindows1251) {
  // "Ёжик Abc" and "ёЖИК aBC" in Windows-1251.
  ExpectCases({
      Text("UCASE$", {T("\xB8\xE6\xE8\xEA Abc")}, "\xA8\xC6\xC8\xCA ABC"),
      Text("LCASE$", {T("\xA8\xC6\xC8\xCA aBC")}, "\xB8\xE6\xE8\xEA abc"),
      Text("UCASE$", {T("\xFF\xE0")}, "\xDF\xC0"), Text("LCASE$", {T("\xDF\xC0")}, "\xFF\xE0"),
      Text("UCASE$", {T("1+2=3 \xB9")}, "1+2=3 \xB9"), Text("UCASE$", {T("")}, ""),
  });
}

// The longest text is 32767 characters; one more is out of range. STRING$ repeats the first
// character of a text or the character of a code, so an empty text and code 256 both fail.
TEST(TextFunctionsTest, BlanksAndRepeatedCharacters) {
  ExpectCases({
      Text("LTRIM$", {T("  a b  ")}, "a b  "), Text("RTRIM$", {T("  a b  ")}, "  a b"),
      Text("LTRIM$", {T("   ")}, ""), Text("RTRIM$", {T("")}, ""),
      Text("SPACE$", {N(3)}, "   "), Text("SPACE$", {N(0)}, ""), Fails("SPACE$", {N(-1)}, kRange),
      Fails("SPACE$", {N(32768)}, kRange), Text("SPACE$", {N(32767)}, std::string(32767, ' ')),
      Text("STRING$", {N(3), T("xy")}, "xxx"), Text("STRING$", {N(2), N(65)}, "AA"),
      Text("STRING$", {N(0), T("x")}, ""), Fails("STRING$", {N(2), T("")}, kRange),
      Fails("STRING$", {N(2), N(256)}, kRange), Fails("STRING$", {T("x"), N(2)}, kMismatch),
  });
}

// Codes are unsigned bytes: 0xDF must give 223 even where char is signed.
TEST(TextFunctionsTest, CharacterCodesAreWindows1251) {
  ExpectCases({
      Number("ASC", {T("A")}, 65), Number("ASC", {T("\xDF")}, 223), Number("ASC", {T("\xB8z")}, 184),
      Fails("ASC", {T("")}, kRange), Text("CHR$", {N(65)}, "A"), Text("CHR$", {N(223)}, "\xDF"),
      Text("CHR$", {N(0)}, std::string(1, '\0')), Fails("CHR$", {N(256)}, kRange),
      Fails("CHR$", {N(-1)}, kRange), Fails("CHR$", {T("A")}, kMismatch),
  });
}

// Negative numbers appear in two's complement: -8 is 4294967288, or 37777777770 in octal. Both -1
// and 4294967295 therefore give FFFFFFFF.
TEST(TextFunctionsTest, NumbersInBasesAreWholeNumbersOf32Bits) {
  ExpectCases({
      Text("HEX$", {N(255)}, "FF"), Text("HEX$", {N(0)}, "0"), Text("HEX$", {N(-1)}, "FFFFFFFF"),
      Text("HEX$", {N(4294967295.0)}, "FFFFFFFF"), Text("HEX$", {N(10.4)}, "A"),
      Fails("HEX$", {N(4294967296.0)}, kRange), Fails("HEX$", {N(-2147483649.0)}, kRange),
      Text("OCT$", {N(8)}, "10"), Text("OCT$", {N(-8)}, "37777777770"),
      Fails("OCT$", {N(std::nan(""))}, kRange),
  });
}

// STR$ puts a blank in the sign's place and keeps at most 15 significant digits, so 1e15, which
// needs 16, turns to exponent form. VAL skips leading blanks and reads as far as a number goes: "
// -12.5e1x" is -125, and a text with no number is 0 rather than a failure.
TEST(TextFunctionsTest, NumbersAsTextsAndBack) {
  const double inf = std::numeric_limits<double>::infinity();
  ExpectCases({
      Text("STR$", {N(42)}, " 42"), Text("STR$", {N(-3.25)}, "-3.25"), Text("STR$", {N(0.1)}, " 0.1"),
      Text("STR$", {N(1.5e20)}, " 1.5E+20"), Text("STR$", {N(0)}, " 0"), Text("STR$", {N(-0.0)}, " 0"),
      Text("STR$", {N(1.0 / 3)}, " 0.333333333333333"), Text("STR$", {N(123456789012345.0)}, " 123456789012345"),
      Text("STR$", {N(1e15)}, " 1E+15"), Text("STR$", {N(-2.5e-7)}, "-2.5E-07"),
      Text("STR$", {N(inf)}, " INF"), Text("STR$", {N(-inf)}, "-INF"),
      Number("VAL", {T("42")}, 42), Number("VAL", {T("  -12.5e1x")}, -125), Number("VAL", {T("abc")}, 0),
      Number("VAL", {T("")}, 0), Number("VAL", {T(".5")}, 0.5), Number("VAL", {T("-")}, 0),
      Number("VAL", {T(" 1 2")}, 1), Number("VAL", {T("3.")}, 3), Fails("VAL", {N(1)}, kMismatch),
      Fails("STR$", {T("1")}, kMismatch),
  });
}

// The first text field of the picture decides: "! then &" writes only "x". A backslash pair is as
// wide as the blanks between plus two, so two blanks make 4 characters, cutting "Orvanta" to
// "Orva" and padding "ab". With no complete text field the whole text is written.
TEST(TextFunctionsTest, TextFieldsOfPrintUsing) {
  struct FieldCase {
    const char* picture;
    const char* text;
    const char* written;
  } cases[] = {
      {"!", "Orvanta", "O"},       {"!", "", ""},           {"\\  \\", "Orvanta", "Orva"},
      {"\\  \\", "ab", "ab  "},   {"\\\\", "abc", "ab"},      {"&", "Orvanta", "Orvanta"},
      {"##.## &", "x", "x"},       {"#.##", "text", "text"}, {"\\ no end", "abc", "abc"},
      {"! then &", "xyz", "x"},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(TextInField(c.picture, c.text), c.written) << c.picture;
}

}  // namespace
}  // namespace orvanta
