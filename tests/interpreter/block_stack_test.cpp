/*
 * Checks the stack of block states that tells whether the current row runs or is skipped. States
 * are pushed as blocks open, replaced in place when a branch changes, and popped or cut back as
 * blocks close. Whether rows execute depends on the innermost state, while the top-level and
 * declaration-pass checks look at the whole stack. Calls that don't fit, such as a pop from an
 * empty stack or a push onto a full one, leave the states as they were.
 */
#include "interpreter/block_stack.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(BlockStack, KeepsItsStatesAsCharactersInnermostLast) {
  BlockStack blocks = BlockStack::TopLevel();
  ASSERT_TRUE(blocks.Push(BlockState::kWhileHeld));
  ASSERT_TRUE(blocks.Push(BlockState::kIfFailed));
  // Each state is one character, outermost first: "1" is the top level, "6" the held WHILE and "3"
  // the failed IF. Levels for At and Set count from 1 at the outer end.
  EXPECT_EQ(blocks.States(), "163");
  EXPECT_EQ(blocks.Depth(), 3);
  EXPECT_EQ(blocks.At(1), BlockState::kTopLevel);
  EXPECT_EQ(blocks.Innermost(), BlockState::kIfFailed);
  EXPECT_FALSE(blocks.IsExecuting());
  // Moving to ELSE swaps the innermost state and keeps the depth, so "163" becomes "164" and rows
  // run again.
  blocks.SetInnermost(BlockState::kElseOfFailedIf);
  EXPECT_EQ(blocks.States(), "164");
  EXPECT_TRUE(blocks.IsExecuting());
  blocks.Set(2, BlockState::kWhileFailed);
  blocks.Set(9, BlockState::kSubBody);  // no such level: nothing changes
  EXPECT_EQ(blocks.States(), "174");
  blocks.CutTo(5);  // never grows
  EXPECT_EQ(blocks.Depth(), 3);
  blocks.CutTo(1);
  EXPECT_TRUE(blocks.IsTopLevel());
}

TEST(BlockStack, EmptyStackAnswersNoStateAndPopsNothing) {
  BlockStack blocks;
  EXPECT_TRUE(blocks.Empty());
  EXPECT_EQ(blocks.Innermost(), BlockState::kNone);
  EXPECT_FALSE(blocks.IsExecuting());
  blocks.Pop();
  EXPECT_EQ(blocks.Depth(), 0);
  EXPECT_EQ(blocks, BlockStack());
}

TEST(BlockStack, TopLevelAndDeclarationPassMeanExactlyThatOneState) {
  EXPECT_TRUE(BlockStack::TopLevel().IsTopLevel());
  EXPECT_FALSE(BlockStack::TopLevel().IsDeclarationPass());
  EXPECT_TRUE(BlockStack::DeclarationPass().IsDeclarationPass());
  EXPECT_FALSE(BlockStack::DeclarationPass().IsExecuting());
  BlockStack nested = BlockStack::TopLevel();
  // Two top-level states make "11", whose innermost state alone would pass; the depth must be one
  // as well.
  nested.Push(BlockState::kTopLevel);
  EXPECT_FALSE(nested.IsTopLevel());
  BlockStack withSkippedFunction = BlockStack::DeclarationPass();
  withSkippedFunction.Push(BlockState::kFunctionSkipped);
  EXPECT_FALSE(withSkippedFunction.IsDeclarationPass());
  EXPECT_EQ(withSkippedFunction.States(), "0B");
}

TEST(BlockStack, OnlyTheBranchesThatRunAreExecuting) {
  struct Case {
    BlockState state;
    bool executing;
  };
  const Case cases[] = {
      {BlockState::kDeclarationPass, false}, {BlockState::kTopLevel, true},
      {BlockState::kIfHeld, true},           {BlockState::kIfFailed, false},
      {BlockState::kElseOfFailedIf, true},   {BlockState::kElseOfHeldIf, false},
      {BlockState::kWhileHeld, true},        {BlockState::kWhileFailed, false},
      {BlockState::kSubBody, true},          {BlockState::kSubSkipped, false},
      {BlockState::kFunctionBody, true},     {BlockState::kFunctionSkipped, false},
  };
  for (const Case& c : cases) {
    // The state below is the declaration pass, which does not execute. A held IF on top of it
    // still counts as executing, so outer levels have no say in the answer.
    BlockStack blocks = BlockStack::DeclarationPass();
    blocks.Push(c.state);
    EXPECT_EQ(blocks.IsExecuting(), c.executing) << static_cast<char>(c.state);
  }
}

TEST(BlockStack, FullStackRefusesAPushAndKeepsItsStates) {
  BlockStack blocks;
  for (int i = 0; i < kMaxBlockDepth; ++i) ASSERT_TRUE(blocks.Push(BlockState::kWhileHeld));
  // The refused state differs from those filling the stack, so overwriting the last entry would
  // show up in the check of the innermost one.
  EXPECT_FALSE(blocks.Push(BlockState::kIfHeld));
  EXPECT_EQ(blocks.Depth(), kMaxBlockDepth);
  EXPECT_EQ(blocks.Innermost(), BlockState::kWhileHeld);
}

}  // namespace
}  // namespace orvanta
