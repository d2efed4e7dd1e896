/*
 * Measures how a waiting creature falls, turns, is pushed and takes control, mostly as exact
 * pixels or steps. Where the result is ready on creation, the surroundings are built first and no
 * step is run.
 */
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

TEST(WaitingCreature, ItFallsUpTo18PixelsAStep) {
  Yard yard;
  const WaitingCreature& creature = yard.waiting(red, {100, 0});
  // The falls add up to 104 px from y 0, well above the floor, so landing doesn't cut the last
  // ones short.
  Numbers falls(14);
  for (int& fall : falls) {
    const int before = creature.y();
    yard.run();
    fall = creature.y() - before;
  }
  EXPECT_EQ(falls, (Numbers{1, 2, 2, 2, 3, 4, 5, 6, 7, 9, 12, 15, 18, 18}));
}

TEST(WaitingCreature, ItTakesControlInTheStepAfterItLands) {
  for (const CreatureColour colour : {blue, green}) {
    Yard yard;
    WaitingCreature& creature = yard.waiting(colour, {100, Yard::kStanding - 5});
    creature.switcher = true;
    creature.face = Facing::left;
    // The first falls of 1, 2 and 2 px cover the 5 px in three steps; control comes in the one
    // after.
    EXPECT_EQ(yard.stepsUntilThereIs(kindsOf(colour).active), 3 + 1);
    EXPECT_EQ(yard.first<Creature>(oPlayerParent)->face, Facing::left);
    EXPECT_FALSE(yard.exists(oDummyParent));
  }
}

TEST(WaitingCreature, OnItsOwnPadItFacesTheGoalUnlessItIsTurnedRound) {
  struct Case {
    Kind pad;
    int goalX;
    bool turned;
    Facing face;
  };
  // The creature stands at x 104 and the limit lies 48 px to its left: a goal at 55 turns it left,
  // one at 56 doesn't. The red pad and the panel count as pink's own, the blue pad doesn't, and a
  // face switcher reverses the outcome.
  for (const Case& test : {Case{oStartingRed, 55, false, Facing::left},
                           {oStartingRed, 56, false, Facing::right},
                           {oStartingPanel, 55, false, Facing::left},
                           {oStartingBlue, 55, false, Facing::right},
                           {oStartingRed, 55, true, Facing::right},
                           {oStartingRed, 56, true, Facing::left}}) {
    Yard yard;
    yard.create(oTarget, {test.goalX, 32});
    yard.create(test.pad, {96, 108});
    if (test.turned) yard.create(oFaceSwitcher, {96, 92});
    EXPECT_EQ(yard.waiting(pink, {104, 100}).face, test.face);
  }
}

TEST(WaitingCreature, BlueBlocksPushItAsideFourPixelsAStep) {
  // The block's x is compared with the creature's 100: a smaller one pushes right to 104, a larger
  // one left to 96, an equal one not at all. Green blocks don't push.
  for (const auto& [block, blockX, x] : {std::tuple{oBlueBlock, 96, 104},
                                         {oDeepBlueBlock, 101, 96},
                                         {oBlueBlock, 100, 100},
                                         {oGreenBlock, 96, 100}}) {
    Yard yard;
    const WaitingCreature& creature = yard.waiting(red, {100, Yard::kStanding});
    yard.create(block, {blockX, Yard::kOnFloor});
    yard.run();
    EXPECT_EQ(creature.x(), x);
  }
}

TEST(WaitingCreature, GreenLeapsOutOfABreakableBlock) {
  for (const auto& [depth, rise] : {std::pair{1, 136}, {8, 108}, {17, 0}}) {
    Yard yard;
    yard.create(oBlueBlock16, {88, 176});
    // At 176 - 8 the creature would just stand on the block; depth is how far it is sunk in from
    // there.
    const int y = 176 - 8 + depth;
    const WaitingCreature& creature = yard.waiting(green, {100, y});
    yard.run();
    EXPECT_EQ(y - creature.y(), rise);
  }
}

TEST(WaitingCreature, ItsIdleAnimationLasts119Steps) {
  Yard yard;
  const WaitingCreature& creature = yard.waiting(blue, {100, Yard::kStanding});
  const auto idling = [&] { return creature.pictureName() == "sBlueKablumerIdleRight"; };
  const int wait = yard.stepsUntil(idling);
  // The wait may vary within these limits; the lower one also catches the -1 of a timeout.
  EXPECT_GT(wait, 48);
  EXPECT_LE(wait, 145);
  EXPECT_EQ(yard.stepsUntil(std::not_fn(idling)), 119);
}

}  // namespace
}  // namespace kablumers
