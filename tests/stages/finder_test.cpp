#include <gtest/gtest.h>

#include "route/model/board.h"
#include "route/model/enclosure.h"
#include "route/proof/pad_safety.h"
#include "route/report/assessment.h"
#include "route/search/shortcut_search.h"
#include "sketch.h"
#include "support/test_game.h"

namespace kablumers::route {
namespace {

Proof proveText(const Stage& stage, std::string_view plan) {
  return prove(testContent(), stage, parsePlan(plan, "plan"));
}

/// The cost of the search's best route, which must hold in the real game.
int confirmedCost(const Stage& stage) {
  const Assessment assessment(testContent(), stage, {}, 1);
  EXPECT_EQ(assessment.whyUnconfirmed, "");
  return assessment.shortcut ? assessment.costOfClear(*assessment.shortcut) : -1;
}

/// The pad and the goal on ledges, a pit of spikes between them.
Sketch pit(const std::string& counts, int width, int rise = 0) {
  return Sketch("counts: " + counts, {60, 30})
      .fill({2, 26, 56, 2}, 'A')
      .fill({2, 20, 10, 1}, '+')
      .put({2, 18}, counts.starts_with("red") ? 'R' : 'B')
      .fill({12 + width, 20 - rise, 40 - width, 1}, '+')
      .put({52, 20 - rise}, 'T');
}

TEST(Finder, TheCoarseModelJumpsExactlyAsFarAsTheGame) {
  // Single steps on the keys give a perfect player no longer jump than a comfortable one.
  for (const auto& [rise, widest] : {std::pair(0, 9), {2, 8}, {4, 7}, {-4, 11}}) {
    for (const int width : {widest, widest + 1}) {
      const Stage stage = pit("red 1", width, rise).stage();
      EXPECT_EQ(searchRoutes(Layout(stage), {}).size(), width == widest) << rise << " " << width;
      for (const Precision precision : {Precision::comfortable, Precision::perfect}) {
        EXPECT_EQ(prove(testContent(), stage, {{}}, precision).clears(), width == widest)
            << rise << " " << width;
      }
    }
  }
}

TEST(Finder, APerfectPlayerPassesSpikesAtNoDistance) {
  // Between the spikes' points a gap of one cell is room for a creature to the pixel, and no more.
  const auto field = [](int gap) {
    Sketch sketch("counts: red 1");
    sketch.put({2, 26}, 'R').put({30, 26}, 'T');
    for (const int column : {10, 12, 14 + gap, 16 + gap}) sketch.put({column, 26}, 'A');
    return sketch.stage();
  };
  const Stage stage = field(1);
  EXPECT_FALSE(proveText(stage, "goal").holds());
  const Proof perfect = prove(testContent(), stage, {{}}, Precision::perfect);
  EXPECT_TRUE(perfect.clears()) << perfect.failure;
  EXPECT_EQ(confirmedCost(stage), 0);
  EXPECT_EQ(confirmedCost(field(0)), -1);
}

TEST(Finder, APerfectPlayerTapsTheJumpKeyForOneStep) {
  // A tap rises 12 px, just under the beam, and a jump held for two steps 17 px, into it; only the
  // tap gets onto the step under the beam.
  const Stage stage = Sketch("counts: red 1")
                          .put({2, 26}, 'R')
                          .put({30, 26}, 'T')
                          .fill({16, 27, 1, 1}, '+')
                          .put({8, 23}, '~')
                          .put({26, 23}, ']')
                          .stage();
  EXPECT_FALSE(proveText(stage, "goal").holds());
  const Proof perfect = prove(testContent(), stage, {{}}, Precision::perfect);
  EXPECT_TRUE(perfect.clears()) << perfect.failure;
}

/// A steel room with the goal, over a green creature's way to a breakable step.
Sketch liftRoom() {
  return Sketch("counts: green 1, blue 2")
      .fill({2, 9, 18, 8}, '#')
      .fill({2, 11, 16, 4}, '.')
      .fill({12, 15, 6, 2}, 'T')
      .fill({9, 17, 1, 10}, '+')
      .fill({9, 27, 1, 1}, 'o')
      .put({24, 26}, 'G')
      .put({30, 26}, 'B');
}

TEST(Finder, LiftsAGreenCreatureThroughSteelWithABlock) {
  // A new blue block pushes the waiting green one into the step, out of which it lifts itself by
  // 108 px, through the steel, onto the room's floor.
  const Stage stage = liftRoom().stage();
  const Plan route = parsePlan("green goto 10,26\nblue block 11,26\ngreen goal", "plan");
  EXPECT_EQ(pushingLegs(Layout(stage), route), std::vector<std::size_t>{2});
  const Proof proof = prove(testContent(), stage, route, Precision::perfect);
  EXPECT_TRUE(proof.clears()) << proof.failure;
  EXPECT_EQ(confirmedCost(stage), 1);
  // Without the step there is no way in.
  EXPECT_EQ(confirmedCost(liftRoom().fill({9, 27, 1, 1}, '+').stage()), -1);
}

TEST(Finder, FindsTheCheapestRoutes) {
  EXPECT_EQ(confirmedCost(pit("blue 9", 20).stage()), 1);
  EXPECT_EQ(confirmedCost(pit("blue 9", 24).stage()), 2);
  // The wall is thin only at the top.
  EXPECT_EQ(confirmedCost(Sketch("counts: red 5, blue 3")
                              .put({4, 26}, 'S')
                              .put({32, 26}, 'T')
                              .fill({16, 20, 15, 8}, 'o')
                              .fill({24, 2, 3, 18}, 'o')
                              .stage()),
            2);
}

TEST(Finder, ParksACreatureOnAButton) {
  const Stage stage = Sketch("counts: red 2, blue 2")
                          .put({4, 26}, 'S')
                          .fill({14, 27, 2, 1}, 'r')
                          .put({24, 2}, '!')
                          .put({24, 28}, 'i')
                          .put({30, 26}, 'T')
                          .stage();
  EXPECT_EQ(confirmedCost(stage), 0);
  EXPECT_FALSE(proveText(stage, "red goto 14,25\nred goal").holds());
}

TEST(Finder, CoversSpikesBeforeItFreesAGem) {
  const Stage stage = Sketch("counts: red 4, blue 3")
                          .put({4, 26}, 'S')
                          .put({14, 20}, '*')
                          .put({16, 20}, '0')
                          .put({26, 20}, '*')
                          .put({26, 26}, 'A')
                          .put({32, 26}, 'Y')
                          .stage({GameMode::gem, 1});
  EXPECT_EQ(confirmedCost(stage), 3);
  EXPECT_EQ(proveText(stage, "red blast 23,22\nred blast 15,23\nred goto 15,26\ngoal").failure,
            "leg 4 (goal): the goal stays shut: a gem is missing");
}

TEST(Finder, TimesItsWayThroughBullets) {
  Sketch hall("counts: red 1\nturrets: 18/3, 18/9, 18/0, 12/5");
  hall.put({2, 26}, 'R').put({32, 26}, 'T').fill({8, 2, 20, 22}, '#');
  for (const int column : {10, 14, 18, 24}) hall.put({column, 22}, 'v');
  const Proof proof = proveText(hall.stage(), "goal");
  EXPECT_TRUE(proof.clears()) << proof.failure;
}

TEST(Finder, WaitsForACrawlerToComeRoundToAButton) {
  Sketch yard("counts: red 1", {60, 30});
  yard.put({4, 20}, 'R').put({50, 26}, 'T').put({40, 2}, '!').put({40, 28}, 'i');
  yard.fill({12, 26, 20, 2}, '+').put({14, 24}, 'C').fill({20, 25, 2, 1}, 'r');
  const Proof proof = proveText(yard.stage(), "goal");
  EXPECT_TRUE(proof.clears()) << proof.failure;
}

TEST(Finder, MovesALegALittleButNoFurther) {
  const Stage stage = pit("blue 9", 16).stage();
  const Proof moved = proveText(stage, "blue block 6,11");
  ASSERT_TRUE(moved.holds()) << moved.failure;
  EXPECT_EQ(moved.played.at(0).cell, (Point{6, 12}));
  EXPECT_EQ(proveText(stage, "blue block 6,8").failure,
            "leg 1 (blue block 6,8): out of reach; the nearest cell is 6,12");
}

TEST(Finder, FindsLeaksAndUnsafePads) {
  const auto room = [](const std::string& header) {
    return Sketch(header).put({4, 26}, 'S').put({30, 26}, 'T');
  };
  EXPECT_FALSE(findLeak(Layout(room("counts: red 9").fill({2, 0, 36, 2}, '.').stage())));
  EXPECT_TRUE(findLeak(Layout(room("counts: blue 9").fill({2, 0, 36, 2}, '.').stage())));
  EXPECT_TRUE(findLeak(Layout(room("counts: red 9").put({20, 28}, 'o').stage())));

  Sketch shelled = room("counts: red 9\nturrets: -/-").put({8, 2}, 'v').put({8, 10}, 'o');
  EXPECT_EQ(findUnsafePad(testContent(), shelled.stage()), CreatureColour::red);
  EXPECT_EQ(findUnsafePad(testContent(), shelled.put({8, 10}, '+').stage()), std::nullopt);
}

}  // namespace
}  // namespace kablumers::route
