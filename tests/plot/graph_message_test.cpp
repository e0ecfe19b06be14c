/*
 * Checks that painting a graph message makes two text draws at (20, 20), first 60 blanks and then
 * the message.
 */
#include "plot/graph_message.h"

#include <gtest/gtest.h>

#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

TEST(GraphMessageTest, BlanksThenTextAtTheMessagePlace) {
  RecordingSurface surface;
  PaintGraphMessage(surface, "Error 87");
  PaintGraphMessage(surface, "");
  ASSERT_EQ(surface.calls.size(), 4u);
  for (const DrawCall& c : surface.calls) EXPECT_EQ(c.args, (std::vector<int>{20, 20}));
  // The blanks have to come first, or they would cover the message just drawn.
  EXPECT_EQ(surface.calls[0].text, Str255(std::string(60, ' ')));
  EXPECT_EQ(surface.calls[1].text, "Error 87");
  EXPECT_EQ(surface.calls[2].text, Str255(std::string(60, ' ')));
  EXPECT_EQ(surface.calls[3].text, "");
}

}  // namespace
}  // namespace orvanta::testing
