/*
 * Plays short scenes in a Yard and checks what the active creature does in an exact step. A test
 * places or requests creatures, sets keys, lets a number of steps pass and looks at positions,
 * counts and the kinds that exist. Keys set with down() stay down through later run() calls, while
 * hold() takes its keys together with the steps to run, so the order of these calls decides which
 * step is tested.
 */
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

TEST(ActiveCreature, AHeldJumpClears37PixelsLessTheFirstOfTheFall) {
  Yard yard;
  const ActiveCreature& creature = yard.ready(red, 100);
  yard.down(kJumpKey);
  yard.run();
  EXPECT_TRUE(yard.isPlaying(Effect::sndJump));
  yard.run(8);
  // Nine steps have passed and it is 36 pixels up. The tenth adds the last pixel of the climb and
  // takes off 2 for the fall, so no step ends with it 37 up.
  EXPECT_EQ(creature.y(), Yard::kStanding - 36);
  yard.run();
  EXPECT_EQ(creature.y(), Yard::kStanding - 37 + 2);
}

TEST(ActiveCreature, KablumeIsRefusedUntilTheStartGateOpens) {
  for (const auto& [step, steered, blasts] :
       {std::tuple{9, false, false}, {10, false, true}, {2, true, true}}) {
    Yard yard;
    yard.create(oRealPlayer, {100, Yard::kStanding});
    if (steered) yard.down(key::left);
    // hold() runs the step under test itself, so one fewer comes first. A press in step 9 is
    // refused and one in step 10 accepted, while steering opens the gate as early as step 2.
    yard.run(step - 1);
    yard.hold({kKablumeKey}, 1);
    EXPECT_EQ(yard.exists(oKablumion), blasts) << "in step " << step;
  }
}

TEST(ActiveCreature, ItsActionLandsOnTheCellOfTheStepBefore) {
  Yard yard;
  const ActiveCreature& creature = yard.ready(blue, 98);
  yard.down(key::right);
  yard.run(4);
  ASSERT_EQ(creature.x(), 108);  // Its next step takes it into the cell at 104.
  // The right key is still down, so the creature moves in the same step that it acts in; a block
  // at 104 would mean that the action used the new place.
  yard.hold({kBlockKey}, 1);
  EXPECT_EQ(yard.positionsOf(oBlueBlock), (Points{{96, Yard::kOnFloor}}));
  EXPECT_FALSE(yard.exists(oKablumerBlockField));
}

TEST(ActiveCreature, GreenPrefersBlockToKablumeUnlessBlockIsRefused) {
  for (const bool overPad : {false, true}) {
    Yard yard;
    if (overPad) yard.create(oStartingGreen, {96, Yard::kFloor});
    yard.ready(green, 104);
    yard.hold({kKablumeKey, kBlockKey}, 1);
    EXPECT_EQ(yard.exists(oGreenBlock), !overPad);
    EXPECT_EQ(yard.exists(oKablumionGreen), overPad);
  }
}

TEST(ActiveCreature, ABlastBringsTheNextCreatureOneStepAfterItEnds) {
  for (const auto& [counts, steps] : {std::pair{ByColour<int>{2}, 6}, {{0, 2}, 7}}) {
    Yard yard;
    yard.play(counts);
    yard.run(kStartGateSteps);
    yard.down(kKablumeKey);
    ASSERT_EQ(yard.stepsUntilGone(oPlayerParent), 1);
    EXPECT_EQ(yard.stepsUntilThereIs(oPlayerParent), steps);
    yard.run(20);
    EXPECT_TRUE(yard.exists(oPlayerParent)) << "a key that is still down is no new press";
  }
}

TEST(ActiveCreature, SwitchingGoesRoundTheColoursThatAreWaiting) {
  Yard yard;
  // The second colour has none waiting and is passed over, and the ring closes between deepBlue
  // and red in both directions. Switching spends no creature, so the counters must stay as they
  // were.
  yard.play({1, 0, 1, 1, 1});
  for (const auto& [code, colour] : {std::pair{kForwardKey, green},
                                     {kForwardKey, blue},
                                     {kForwardKey, deepBlue},
                                     {kForwardKey, red},
                                     {kBackwardKey, deepBlue},
                                     {kBackwardKey, blue}}) {
    yard.press(code);
    yard.run();
    EXPECT_EQ(yard.positionsOf(oPlayerParent), Points{Yard::startOf(colour)});
    EXPECT_TRUE(yard.exists(kindsOf(colour).active));
    EXPECT_EQ(yard.count(oDummyParent), 3);
  }
  EXPECT_EQ(yard.controller().counters(), (ByColour<int>{1, 0, 1, 1, 1}));
}

TEST(ActiveCreature, ASwitchIsCancelledByAnActionKeyAndForBlueByPanning) {
  for (const auto& [colour, otherKey, switches] : {std::tuple{red, kBlockKey, false},
                                                   {blue, kKablumeKey, false},
                                                   {red, kPanKey, true},
                                                   {blue, kPanKey, false}}) {
    Yard yard;
    yard.waiting(green, {200, Yard::kStanding});
    yard.ready(colour, 100);
    yard.hold({kForwardKey, otherKey}, 2);
    EXPECT_EQ(yard.exists(oGreenPlayer), switches);
  }
}

TEST(ActiveCreature, ItFallsOnAtTheSameSpeedAfterASwitchToSomeColoursOnly) {
  // The first 10 is common to both cases; the second figure is 12 where the fall goes on at its
  // speed and 1 where it starts afresh.
  for (const auto& [target, fall] : {std::pair{green, 10 + 12}, {blue, 10 + 1}}) {
    Yard yard;
    yard.waiting(target, {200, Yard::kStanding});
    const Instance& creature = yard.create(oRealPlayer, {100, 10});
    yard.run(11);
    const int before = creature.y();
    yard.hold({kForwardKey}, 1);
    EXPECT_EQ(yard.positionsOf(oRedDummy), (Points{{100, before + fall}}));
  }
}

TEST(ActiveCreature, BirthImmunityLastsToAnExactStep) {
  struct Case {
    CreatureRequest request;
    GameMode mode;
    Kind danger;
    int diesInStep;
  };
  for (const Case& test : {Case{{red}, GameMode::normal, oSpike, 8},
                           {{red}, GameMode::extend, oSpike, 24},
                           {{red}, GameMode::normal, oLazerBit, 1},
                           {{blue}, GameMode::extend, oLazerBit2, 1},
                           {{red}, GameMode::normal, oLazerBitH, 8},
                           {{pink}, GameMode::normal, oLazerBit, 8},
                           {{red, true}, GameMode::normal, oLazerBit, 24}}) {
    Yard yard;
    yard.global.gamemode = test.mode;
    ByColour<int> counts{};
    counts[indexOf(test.request.colour)] = 2;
    yard.play(counts);
    // The creature that play() brought has to go, so that the requested one is alone. The danger
    // stands on the starting place before it arrives, and a death in step 1 means that it had no
    // immunity.
    yard.first(oPlayerParent)->destroy();
    yard.create(test.danger, Yard::startOf(test.request.colour) - Point{8, 8});
    requestCreature(yard, test.request);
    EXPECT_EQ(yard.stepsUntilThereIs(oParticle), test.diesInStep);
    EXPECT_EQ(yard.count(oParticle), 16);
    EXPECT_EQ(yard.controller().chargeit, test.request);
  }
}

TEST(ActiveCreature, NoneDiesInTheStepInWhichKablumeGoesDown) {
  Yard yard;
  yard.ready(blue, 100);
  yard.create(oSpike, {92, Yard::kOnFloor});
  yard.down(kKablumeKey);
  // The spike already touches it in the first step, the one with the key press, yet it lasts into
  // the second.
  EXPECT_EQ(yard.stepsUntilGone(oBluePlayer), 2);
}

TEST(ActiveCreature, ItGivesWayToAWaitingOneAndOneOfTwoTwinsVanishes) {
  Yard yard;
  const ActiveCreature& creature = yard.ready(blue, 100);
  yard.waiting(red, {102, Yard::kStanding});
  yard.hold({kBlockKey}, 1);
  EXPECT_EQ(yard.positionsOf(oBluePlayer), (Points{{96, Yard::kStanding}}));
  yard.run(3);
  EXPECT_EQ(creature.x(), 90);

  yard.create(oBluePlayer, {85, Yard::kStanding});
  // After this step creature may refer to the twin that vanished, so it is not read again.
  yard.run();
  EXPECT_EQ(yard.positionsOf(oBluePlayer), (Points{{85, Yard::kStanding}}));
}

TEST(ActiveCreature, ItHangsStillOutsideThePlayView) {
  Yard yard({640, 240});
  yard.begin({1});
  // Ten steps of 8 pixels bring the view to exactly 80, which is not yet beyond it; the eleventh
  // is, and one more lets the fall show.
  const Instance& creature = yard.create(oBluePlayer, {400, 100});
  // The view comes after it at 8 px a step, and holds it once it begins beyond x 80.
  EXPECT_EQ(yard.stepsUntil([&] { return creature.y() > 100; }), 11 + 1);
}

TEST(ActiveCreature, OnTheGoalItClearsTheStageOnceAndFreezes) {
  Yard yard;
  yard.create(oTarget, {24, Yard::kFloor});
  yard.begin({1});
  EXPECT_EQ(yard.stepsUntilThereIs(oWinObject), 15) << "not while it only waits there";
  yard.press(key::right);
  // Both presses come after the win, so neither may set off a blast or bring a second oWinObject.
  yard.press(kKablumeKey);
  EXPECT_FALSE(yard.exists(oKablumion));
  EXPECT_GT(yard.stepsUntilThereIs(oDummyRealDummy), 0);
  EXPECT_FALSE(yard.exists(oPlayerParent));
  EXPECT_EQ(yard.count(oWinObject), 1);
}

}  // namespace
}  // namespace kablumers
