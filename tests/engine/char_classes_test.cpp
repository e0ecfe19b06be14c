/*
 * Checks the engine's character tests over the whole byte range and on sample strings. A helper
 * runs one predicate on all 256 byte values and returns the accepted bytes as a string, so a test
 * can compare a complete set with a literal. The tests on strings walk tables of cases, where the
 * rows with two different answers mark the border between the two questions asked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/char_classes.h"

namespace orvanta {
namespace {

// The accepted bytes come out in ascending order, so an expected literal must list them that way:
// tab, carriage return and blank are 9, 13 and 32.
std::string Members(bool (*test)(unsigned char)) {
  std::string members;
  // An int counter is needed: an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int ch = 0; ch < 256; ++ch)
    if (test(static_cast<unsigned char>(ch))) members += static_cast<char>(ch);
  return members;
}

TEST(CharClasses, OperatorCharsAreExactlyTheSeparators) {
  EXPECT_EQ(Members(IsOperatorChar),
            "\x10!\"#$%&'()*+,-/:;<=>?[\\]^|~\xB3\xB4\xBA\xC1\xC4\xC5\xCD\xF2\xF3\xF5");
  EXPECT_EQ(Members(IsOperatorChar).size(), 37u);
}

TEST(CharClasses, LanguageAlphabet) {
  EXPECT_EQ(kLanguageAlphabet.size(), 91u);
  EXPECT_EQ(kLanguageAlphabet.substr(0, 29), " !%#$&|~*-/=>+.<\\^';,:()[]?_\"");
  EXPECT_EQ(kLanguageAlphabet.substr(29, 11), "1234567890a");
  EXPECT_EQ(kLanguageAlphabet.back(), 'Z');
  // No character is listed twice, and the set is the alphabet.
  EXPECT_EQ(std::set<char>(kLanguageAlphabet.begin(), kLanguageAlphabet.end()).size(), 91u);
  // With 91 different characters in the alphabet, 91 members and each alphabet character accepted,
  // the two sets must be equal; an extra or a lost member breaks one of the checks.
  EXPECT_EQ(Members(IsLanguageChar).size(), 91u);
  for (char ch : kLanguageAlphabet) EXPECT_TRUE(IsLanguageChar(static_cast<unsigned char>(ch)));
}

TEST(CharClasses, NameStartsBlanksAndNoOutput) {
  EXPECT_EQ(Members(IsNameStart),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(Members(IsReaderBlank), "\t\r ");
  EXPECT_EQ(Members(IsNoOutputChar), "(),:;[]_");
}

TEST(CharClasses, CharacterTests) {
  struct Case {
    const char* text;
    bool foreign;
    bool nonWord;
  };
  // \xC1 is outside the alphabet but is an operator code, so it is not foreign. A digit, a point
  // and a blank are in the alphabet and still start a non-word, while an operator or an empty text
  // does not.
  const Case cases[] = {
      {"", false, false},     {"abc", false, false}, {"_x", false, false}, {"+", false, false},
      {"\xC1x", false, false}, {"1x", false, true},   {".5", false, true},  {" x", false, true},
      {"@", true, true},      {"{", true, true},     {"\x80", true, true},  {"\xE0", true, true},
      {"\t", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsForeignChar(Str255(c.text)), c.foreign) << c.text;
    EXPECT_EQ(StartsWithNonWord(Str255(c.text)), c.nonWord) << c.text;
  }
}

TEST(CharClasses, TypeWords) {
  struct Case {
    const char* text;
    bool typeWord;
    bool unsupported;
  };
  // Words count only whole and in capitals, so "as" and "ASX" fail, but a type sign counts with
  // text after it too. A bare "#" is the one sign here that is supported; "#1" is not.
  const Case cases[] = {
      {"!", true, true},        {"%x", true, true},      {"&", true, true},
      {"$", true, true},        {"#", true, false},      {"#1", true, true},
      {"AS", true, false},      {"DOUBLE", true, false}, {"SHARED", true, false},
      {"LOCAL", true, false},   {"SINGLE", true, false},  {"STRING", true, false},
      {"LONG", true, false},    {"INTEGER", true, false}, {"as", false, false},
      {"ASX", false, false},    {"X", false, false},     {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTypeWord(Str255(c.text)), c.typeWord) << c.text;
    EXPECT_EQ(IsUnsupportedType(Str255(c.text)), c.unsupported) << c.text;
  }
}

}  // namespace
}  // namespace orvanta
