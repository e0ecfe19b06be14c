#pragma once
// The built-in functions of texts: LEN, LEFT$, MID$, INSTR, STR$, VAL, CHR$ and the
// others. A text is a std::string of Windows-1251 bytes of at most kMaxTextLength;
// positions are numbered from 1, as the language numbers them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr size_t kMaxTextLength = 32767;

enum class TextFunction : uint8_t {
  kLen, kLeft, kRight, kMid, kInstr, kUpperCase, kLowerCase, kTrimLeft, kTrimRight,
  kSpace, kRepeat, kNumberText, kValue, kCharacter, kCode, kHex, kOctal
};

struct TextFunctionInfo {
  std::string_view name;  // in capitals
  TextFunction function;
  int fewestArguments;
  int mostArguments;
  bool returnsText;
};

// The function of that name, letter case aside; null for any other name.
const TextFunctionInfo* FindTextFunction(std::string_view name);
// All of them, for the lists of names (completion, highlighting).
std::span<const TextFunctionInfo> TextFunctions();

// One argument: a number or a text (viewed, not copied).
struct TextArgument {
  bool isText = false;
  double number = 0;
  std::string_view text;
};

enum class TextFunctionStatus : uint8_t {
  kDone,
  kTypeMismatch,  // a text where a number belongs, or the reverse
  kOutOfRange,    // a count, position or code outside what the function takes
  kTooLong,       // the result would be longer than kMaxTextLength
};

struct TextFunctionResult {
  TextFunctionStatus status = TextFunctionStatus::kDone;
  bool isText = false;
  double number = 0;
  std::string text;
};

// The function applied to count arguments (between its fewest and most).
TextFunctionResult ApplyTextFunction(TextFunction function, const TextArgument* arguments, int count);

// Windows-1251 letter case: Latin and Cyrillic letters, Ё and ё included.
std::string UpperCase1251(std::string_view text);
std::string LowerCase1251(std::string_view text);

// A text in the first text field of a PRINT USING picture: "!" writes its first
// character, "\ ... \" as many characters as the field is wide (both backslashes
// counted, blanks added), "&" the whole text; a picture without a text field too.
std::string TextInField(std::string_view picture, std::string_view text);

// STR$: a blank before a number that is not negative, then the number in its
// shortest form with at most 15 significant digits (" 42", "-3.25", " 0.1",
// " 1.5E+20"); the infinities and NAN as " INF", "-INF", " NAN".
std::string NumberAsText(double x);
// VAL: the number the text starts with after its blanks (an optional sign, digits,
// point, exponent), 0 when it starts with none.
double TextAsNumber(std::string_view text);

}  // namespace orvanta
