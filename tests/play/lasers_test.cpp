/*
 * Builds one beam of each sort and counts its segments to see whether it is on, as buttons, a
 * crawler and a switch turn beams off and on again. A beam that is out has no segments, so a count
 * of 0 or 3 tells its state.
 */
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

/// A room with a red, a blue and a horizontal beam of three segments each.
class Gates : public testing::Test {
 protected:
  static constexpr Point kButton{32, Yard::kFloor - 8};
  static constexpr Point kOnButton = kButton + Point{8, -8};

  // The receiving ends come first, since a beam is laid as soon as its emitter is created: the
  // first test reads the segments without running a step.
  Gates() {
    yard.create(oRedLazerBottom, {128, 80});
    yard.create(oBlueLazerBottom, {160, 80});
    yard.create(oRedThingerRight, {256, 16});
    yard.create(oRedLazerTop, {128, 16});
    yard.create(oBlueLazerTop, {160, 16});
    yard.create(oRedThingerLeft, {192, 16});
  }

  Numbers segments() const {
    return {yard.count(oLazerBit), yard.count(oLazerBit2), yard.count(oLazerBitHBoogie)};
  }

  Yard yard;
};

TEST_F(Gates, ABeamRunsToItsReceiverOrTheEdgeOfTheRoom) {
  EXPECT_EQ(yard.positionsOf(oLazerBit), (Points{{128, 32}, {128, 48}, {128, 64}}));
  EXPECT_EQ(yard.count(hazard), 9) << "no end piece is left where the segments fit";

  yard.create(oRedLazerBottom, {64, 56});
  yard.create(oRedLazerTop, {64, 16});
  // The gap from y 32 to 56 is 24 px: one segment of 16, then a small one of 8 at y 48.
  EXPECT_EQ(yard.positionsOf(oSmallLazerBit), (Points{{64, 48}}));

  yard.create(oBlueLazerTop, {96, 16});
  EXPECT_EQ(yard.positionsOf(oLazerBit2).back(), (Point{96, 224}));
}

TEST_F(Gates, AButtonLooksEveryFourthStepAndWorksTheBeamsOfItsColour) {
  for (const Kind kind : {oRedButton, oBlueButton}) {
    // In the order of segments(): a red button puts out the red vertical and the horizontal beam,
    // a blue one only the blue.
    const Numbers whileDown = kind == oRedButton ? Numbers{0, 3, 0} : Numbers{3, 0, 3};
    Instance& button = yard.create(kind, kButton);
    yard.run();
    Instance& creature = yard.waiting(red, kOnButton);
    // The beams are older than the button, so they answer in the step after its look.
    EXPECT_EQ(yard.stepsUntil([&] { return segments() == whileDown; }), 4 + 1);
    creature.destroy();
    // The look that found the creature was one step ago, so the next is 3 steps away, and the
    // beams answer one step later.
    EXPECT_EQ(yard.stepsUntil([&] { return segments() == Numbers{3, 3, 3}; }), 4);
    button.destroy();
  }
}

TEST_F(Gates, TheCrawlerPressesAButtonAsItPasses) {
  yard.fill(oSteelBlock, {0, 160, 120, 8});
  yard.create(oRedButton, {48, 152});
  yard.create(oFizzlet, {0, 144});
  EXPECT_GT(yard.stepsUntilGone(oLazerBit), 0);
  EXPECT_GT(yard.stepsUntilThereIs(oLazerBit), 0);
}

TEST_F(Gates, TheSwitchPutsOutRedVerticalBeamsUntilARedButtonIsReleased) {
  yard.create(oRedButton, kButton);
  const Instance& redSwitch = yard.create(oRedSwitch, {240, 160});
  yard.create(oKablumion, {240, 160});
  yard.run(30);
  // Unlike a red button, the switch leaves the horizontal beam on.
  EXPECT_EQ(segments(), (Numbers{0, 3, 3}));
  ASSERT_TRUE(yard.exists(oRedSwitch));
  EXPECT_EQ(redSwitch.frame, 6);

  Instance& creature = yard.waiting(red, kOnButton);
  yard.run(5);
  creature.destroy();
  yard.run(5);
  EXPECT_EQ(segments(), (Numbers{3, 3, 3}));
}

}  // namespace
}  // namespace kablumers
