// The deep stack: a body runs on it in the same thread, a nested entry runs where
// it is, exceptions come back to the caller, recursion far deeper than a thread's
// own stack holds runs, and StackLeft tells how much is left.

#include "foundations/deep_stack.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <thread>

namespace orvanta {
namespace {

// A frame of about 4 KB per level that the compiler cannot fold away; answers the
// stack left at the deepest level.
__attribute__((noinline)) size_t Recurse(int levels, volatile char* previous) {
  volatile char frame[4096];
  frame[0] = previous ? previous[0] : 1;
  frame[sizeof frame - 1] = frame[0];
  if (levels == 0) return StackLeft() + static_cast<size_t>(frame[sizeof frame - 1] - 1);
  return Recurse(levels - 1, frame);
}

TEST(DeepStackTest, RunsTheBodyInTheSameThreadOnItsOwnStack) {
  EXPECT_FALSE(OnDeepStack());
  const std::thread::id caller = std::this_thread::get_id();
  bool ran = false;
  bool onDeepStack = false;
  bool sameThread = false;
  size_t left = 0;
  EXPECT_TRUE(RunOnDeepStack([&] {
    ran = true;
    onDeepStack = OnDeepStack();
    sameThread = std::this_thread::get_id() == caller;
    left = StackLeft();
  }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(onDeepStack);
  EXPECT_TRUE(sameThread);
  // Nearly all of it is left at the top (a smaller one only where the system
  // refuses to reserve that much).
  EXPECT_GT(left, size_t{60} << 20);
  EXPECT_LE(left, kDeepStackSize);
  EXPECT_FALSE(OnDeepStack());
}

TEST(DeepStackTest, ANestedEntryRunsWhereItIs) {
  bool nestedAnswer = true;
  int runs = 0;
  EXPECT_TRUE(RunOnDeepStack([&] {
    nestedAnswer = RunOnDeepStack([&] { ++runs; });
    EXPECT_TRUE(OnDeepStack());
  }));
  EXPECT_FALSE(nestedAnswer);
  EXPECT_EQ(runs, 0);  // the caller runs the body itself
}

TEST(DeepStackTest, AnExceptionIsThrownAgainAfterTheSwitchBack) {
  EXPECT_THROW(RunOnDeepStack([] { throw std::bad_alloc(); }), std::bad_alloc);
  EXPECT_FALSE(OnDeepStack());
  try {
    RunOnDeepStack([] { throw std::runtime_error("deep"); });
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "deep");
  }
  // The stack is usable again afterwards.
  int value = 0;
  EXPECT_TRUE(RunOnDeepStack([&] { value = 7; }));
  EXPECT_EQ(value, 7);
}

TEST(DeepStackTest, RecursionFarBeyondAThreadStackRuns) {
  // 64 MB of frames: eight times the usual main thread's stack.
  constexpr int kLevels = 16 * 1024;
  size_t deepest = 0;
  size_t top = 0;
  EXPECT_TRUE(RunOnDeepStack([&] {
    top = StackLeft();
    deepest = Recurse(kLevels, nullptr);
  }));
  ASSERT_GT(top, deepest);
  EXPECT_GE(top - deepest, size_t{kLevels} * 4096);
  // Again: the pages handed back after the deep run come back as needed.
  size_t again = 0;
  EXPECT_TRUE(RunOnDeepStack([&] { again = Recurse(kLevels, nullptr); }));
  EXPECT_LT(again > deepest ? again - deepest : deepest - again, size_t{1024});
}

TEST(DeepStackTest, StackLeftKnowsTheThreadsOwnStack) {
  // Off the deep stack, the thread's own stack is measured: a frame deeper has less.
  const size_t here = StackLeft();
  ASSERT_NE(here, std::numeric_limits<size_t>::max());
  EXPECT_LT(Recurse(4, nullptr), here);
  EXPECT_GT(here, size_t{4} * 4096);
}

TEST(DeepStackTest, EveryThreadHasADeepStackOfItsOwn) {
  bool onDeepStack = false;
  std::thread other([&] { RunOnDeepStack([&] { onDeepStack = OnDeepStack(); }); });
  other.join();
  EXPECT_TRUE(onDeepStack);
  EXPECT_FALSE(OnDeepStack());
}

}  // namespace
}  // namespace orvanta
