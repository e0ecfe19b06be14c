// RANDOMIZE n seeds RND from n: a run can be repeated, another seed gives others.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

class RandomizeTest : public InterpreterTest {
 protected:
  std::string RunProgram(std::vector<Str255> lines) {
    ClearOutput();
    host.sourceLines = std::move(lines);
    interpreter.RunEditorProgram();
    return Output();
  }
};

TEST_F(RandomizeTest, ASeedRepeatsTheNumbers) {
  const std::string first = RunProgram({"RANDOMIZE 42", "PRINT RND; RND; RND"});
  const std::string again = RunProgram({"X = 40", "RANDOMIZE X + 2", "PRINT RND; RND; RND"});
  const std::string other = RunProgram({"RANDOMIZE 43", "PRINT RND; RND; RND"});
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Within one run the seed starts the same numbers again.
  const std::string twice = RunProgram({"RANDOMIZE 42", "A = RND", "RANDOMIZE 42", "PRINT A = RND"});
  EXPECT_EQ(twice, "-1.00000000000E+0000 \r\n");
}

}  // namespace
}  // namespace orvanta
