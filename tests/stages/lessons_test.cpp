/*
 * Checks how the lessons of a stage are put into words, with one set of seen names carried from
 * call to call so that a word is bold only the first time.
 */
#include <gtest/gtest.h>

#include "route/report/lessons.h"
#include "sketch.h"

namespace kablumers::route {
namespace {

TEST(Lessons, NameColoursThenPiecesAndWhatIsNewInBoldOnce) {
  const Stage first =
      Sketch("counts: red 1").put({4, 26}, 'R').put({20, 26}, 'A').put({30, 26}, 'T').stage();
  const Stage second = Sketch("counts: red 1, blue 2\nturrets: -/-")
                           .put({4, 26}, 'R')
                           .put({8, 26}, 'B')
                           .put({20, 26}, 'C')
                           .put({24, 26}, 'A')
                           .put({28, 26}, 'v')
                           .put({32, 26}, 'T')
                           .stage();
  std::set<std::string_view> seen;
  EXPECT_EQ(describeLessons(lessonsOf(first), seen), "**red**, **spikes**");
  // The first call left red and spikes in `seen`, so they lose their bold and fall behind the
  // three new words.
  EXPECT_EQ(describeLessons(lessonsOf(second), seen),
            "**blue**, **turrets**, **crawler**, red, spikes");
  EXPECT_EQ(describeLessons(lessonsOf(second), seen), "red, blue, spikes, turrets, crawler");
}

}  // namespace
}  // namespace kablumers::route
