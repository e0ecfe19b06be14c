/*
 * Feeds input lines to a CommandJoiner and checks when a command is complete and what text comes
 * out. Add() returns false while a line ends in the mark "_" and true once the command is whole;
 * Finish() closes a pending one at the end of input. Only then do the tests call Take().
 */
#include "cli/command_joiner.h"
#include "param_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// At least one line is needed, since the test reads lines.back().
struct JoinCase {
  std::vector<std::string> lines;
  std::string command;  // what the last line completes
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << orvanta::testing::QuotedList(c.lines); }

class CommandJoinerTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(CommandJoinerTest, JoinsContinuedLines) {
  const JoinCase& c = GetParam();
  CommandJoiner joiner;
  // Every line but the last must leave the command open. Writing i + 1 < size avoids subtracting
  // from an unsigned size.
  for (size_t i = 0; i + 1 < c.lines.size(); ++i) {
    EXPECT_FALSE(joiner.Add(c.lines[i])) << "line " << i;
    EXPECT_TRUE(joiner.Pending());
    EXPECT_STREQ(joiner.NextPrompt(), "_ ");
  }
  ASSERT_TRUE(joiner.Add(c.lines.back()));
  EXPECT_FALSE(joiner.Pending());
  EXPECT_STREQ(joiner.NextPrompt(), "> ");
  EXPECT_EQ(joiner.Take(), c.command);
}

// A joined command starts with one blank, however many lines it has, and each final mark is
// dropped while the blank before it stays: "x = 1 _" and "+ 2" give " x = 1 + 2". A single line is
// handed on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandJoinerTest,
    ::testing::Values(
        JoinCase{{"2+3"}, "2+3"},
        JoinCase{{""}, ""},
        JoinCase{{"x = 1 _", "+ 2"}, " x = 1 + 2"},
        JoinCase{{"y = 1 _", "_", "+ 3"}, " y = 1 + 3"},
        JoinCase{{"_", "5"}, " 5"},
        // Only the mark at the end of a line joins; one before it stays.
        JoinCase{{"a__", "b"}, " a_b"},
        JoinCase{{"a_b"}, "a_b"}));

TEST(CommandJoiner, HandsOnTheWholeJoinedCommand) {
  CommandJoiner joiner;
  EXPECT_FALSE(joiner.Add(std::string(200, 'a') + "_"));
  ASSERT_TRUE(joiner.Add(std::string(100, 'b')));
  const std::string command = joiner.Take();
  EXPECT_EQ(command, " " + std::string(200, 'a') + std::string(100, 'b'));
}

// With nothing pending, Finish() returns false and there is no command to take.
TEST(CommandJoiner, EndOfInputClosesAPendingCommand) {
  CommandJoiner joiner;
  EXPECT_FALSE(joiner.Finish());
  EXPECT_FALSE(joiner.Add("z = 4 _"));
  ASSERT_TRUE(joiner.Finish());
  EXPECT_EQ(joiner.Take(), " z = 4 ");
}

TEST(CommandJoiner, ResetDropsTheContinuedCommand) {
  CommandJoiner joiner;
  EXPECT_FALSE(joiner.Add("x = 1 _"));
  joiner.Reset();
  EXPECT_FALSE(joiner.Pending());
  ASSERT_TRUE(joiner.Add("x = 7"));
  // The missing leading blank shows that the reset cleared the joined state as well as the text.
  EXPECT_EQ(joiner.Take(), "x = 7");
}

}  // namespace
}  // namespace orvanta
