// The positions of names in a table that grows by appends, is cut by lowering its
// count and raised again, and has entries written over in place: every answer must
// be the one a scan of the table gives.

#include "interpreter/name_positions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orvanta {
namespace {

struct Table {
  std::vector<Str255> names{Str255()};  // row 0 unused
  int count = 0;
  NamePositions positions;

  void Append(const Str255& name) {
    ++count;
    if (static_cast<int>(names.size()) <= count) names.resize(static_cast<size_t>(count) + 1);
    // As the variable table does: a position is noted when its entry changes.
    if (!(names[static_cast<size_t>(count)] == name)) {
      names[static_cast<size_t>(count)] = name;
      positions.Written(name, count);
    }
  }
  void Write(const Str255& name, int position) {
    names[static_cast<size_t>(position)] = name;
    positions.Written(name, position);
  }
  int ScanHighest(const Str255& name) const {
    for (int i = count; i >= 1; --i) {
      if (names[static_cast<size_t>(i)] == name) return i;
    }
    return 0;
  }
  int ScanLowest(const Str255& name, int limit) const {
    for (int i = 1; i <= count && i < limit; ++i) {
      if (names[static_cast<size_t>(i)] == name) return i;
    }
    return 0;
  }
};

TEST(NamePositions, CutsAndOverwrittenEntriesAreSkipped) {
  Table t;
  for (const char* name : {"A", "B", "A", "C"}) t.Append(Str255(name));
  EXPECT_EQ(t.positions.Highest(Str255("A"), t.names, t.count), 3);
  EXPECT_EQ(t.positions.Lowest(Str255("A"), t.names, t.count, 100), 1);
  EXPECT_EQ(t.positions.Lowest(Str255("A"), t.names, t.count, 1), 0);
  t.count = 2;  // cut: A at 3 and C at 4 are gone
  EXPECT_EQ(t.positions.Highest(Str255("A"), t.names, t.count), 1);
  EXPECT_EQ(t.positions.Highest(Str255("C"), t.names, t.count), 0);
  t.Append(Str255("D"));  // over the old A at 3
  t.count = 4;            // raised again: the old C at 4 stands as it was
  EXPECT_EQ(t.positions.Highest(Str255("A"), t.names, t.count), 1);
  EXPECT_EQ(t.positions.Highest(Str255("C"), t.names, t.count), 4);
  t.Write(Str255("A"), 2);  // B renamed in place
  EXPECT_EQ(t.positions.Highest(Str255("A"), t.names, t.count), 2);
  EXPECT_EQ(t.positions.Highest(Str255("B"), t.names, t.count), 0);
  EXPECT_EQ(t.positions.Highest(Str255("never"), t.names, t.count), 0);
}

TEST(NamePositions, RandomOperationsAnswerAsAScan) {
  std::mt19937 random(20261220);
  const Str255 names[] = {Str255("A"), Str255("B"), Str255("__"), Str255("N"), Str255("X1")};
  for (int round = 0; round < 200; ++round) {
    Table t;
    for (int step = 0; step < 300; ++step) {
      const Str255& name = names[random() % 5];
      switch (random() % 4) {
        case 0:
        case 1:
          t.Append(name);
          break;
        case 2:
          if (t.count > 0) t.count = static_cast<int>(random() % static_cast<unsigned>(t.count));
          break;
        case 3:
          if (t.count > 0) t.Write(name, 1 + static_cast<int>(random() % static_cast<unsigned>(t.count)));
          break;
      }
      for (const Str255& asked : names) {
        ASSERT_EQ(t.positions.Highest(asked, t.names, t.count), t.ScanHighest(asked))
            << "round " << round << " step " << step;
        const int limit = 1 + static_cast<int>(random() % 20);
        ASSERT_EQ(t.positions.Lowest(asked, t.names, t.count, limit), t.ScanLowest(asked, limit))
            << "round " << round << " step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
