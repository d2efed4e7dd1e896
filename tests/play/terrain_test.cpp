/*
 * Checks what happens when pieces of terrain are blasted, covered by steel or placed over one
 * another, and how pads and the goal answer to the global settings. Some effects take place inside
 * create(), so those tests look at the result without running a step, and anything a piece reacts
 * to has to be there before it.
 */
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

/// The breakable pieces of 64, 32, 16 and 8 px.
Numbers piecesBySize(const Yard& yard) {
  Numbers counts;
  for (const int side : {64, 32, 16, 8}) {
    // Sorted by width alone, so a piece of another width would be missing from the result.
    counts.push_back(static_cast<int>(std::ranges::count(
        yard.all(oImpassableBlock), side, [](Instance* piece) { return piece->box().width; })));
  }
  return counts;
}

TEST(Blocks, ABlastSplitsThemOneSizeAStep) {
  Yard yard;
  yard.ready(red, 104);
  yard.hold({kKablumeKey}, 1);
  yard.create(oBlueBook64, yard.first(oKablumion)->box().corner());
  // Each step cuts every covered piece into four of half the side: 1, 4, 16, then 64 pieces of 8
  // px, which vanish in the fifth step.
  for (const Numbers& pieces :
       {Numbers{1, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 16, 0}, {0, 0, 0, 64}, {0, 0, 0, 0}}) {
    yard.run();
    EXPECT_EQ(piecesBySize(yard), pieces);
  }
  EXPECT_FALSE(yard.exists(oKablumion));
  // Two of the eight rows lay in the floor, where units leave no debris.
  EXPECT_EQ(yard.count(oParticle), 6 * 8 * 5);
  EXPECT_GT(yard.stepsUntilGone(oParticle), 0);
}

TEST(Blocks, ABlastOrSteelTakesOnlyTheCornerThatItCovers) {
  for (const Kind cutter : {oKablumion, oKablumionPink, oSteelBlock}) {
    Yard yard;
    Instance& cut = yard.create(cutter);
    // Moves by the box's corner, which needn't be the position, to (120, 120). That covers just
    // the last 8 px unit of the block at 64 to 128, so three pieces of each smaller size remain.
    cut.moveBy(Point{64 + 56, 64 + 56} - cut.box().corner());
    yard.create(oBlueBook64, {64, 64});
    yard.run(6);
    EXPECT_EQ(piecesBySize(yard), (Numbers{0, 3, 3, 3}));
    EXPECT_EQ(yard.count(oParticle), cutter == oSteelBlock ? 0 : 5);
  }
}

TEST(Blocks, OfTheOtherPiecesOnlyTheDeepBlueBlockBreaks) {
  for (const Kind kind :
       {oSteelBlock, oBigSteelBlock, oBlueBlock, oGreenBlock, oWhiteBlock, oDeepBlueBlock}) {
    Yard yard;
    // A handle, not a reference, because the piece may be destroyed before it is looked at again.
    const Handle<> piece = yard.create(kind, {96, 96});
    yard.create(oKablumion, {96, 96});
    yard.run(3);
    EXPECT_EQ(bool(piece), kind != oDeepBlueBlock);
    EXPECT_EQ(yard.count(oParticle), kind == oDeepBlueBlock ? 20 : 0);
  }
}

TEST(Blocks, SteelGivesWayToTheGoalButSmallSteelNotInTheExtendMode) {
  for (const auto& [steel, mode, stays] : {std::tuple{oSteelBlock, GameMode::normal, false},
                                           {oSteelBlock, GameMode::extend, true},
                                           {oBigSteelBlock, GameMode::extend, false}}) {
    Yard yard;
    yard.global.gamemode = mode;
    yard.create(oTarget, {96, 96});
    EXPECT_EQ(yard.create(steel, {104, 96}).exists(), stays);
  }
}

TEST(CreatureBlocks, ABlueOneMovesOffAPadAndOffAnotherBlockAndIsMirroredInBetween) {
  Yard yard;
  yard.create(oStartingWhite);
  yard.create(oStartingBlue, {40, 112});
  yard.create(oGreenBlock, {40, 80});
  yard.create(oBlueBlock, {40, 96});
  EXPECT_EQ(yard.positionsOf(oBlueBlock), (Points{{40, 80}}));
  // The mirrored x is 320 - 16 - 40 = 264. The y of 88 shows the order: the blue block rose from
  // 96 to 88, was mirrored there, and only then went on to 80.
  EXPECT_EQ(yard.positionsOf(oWhiteBlock), (Points{{264, 88}}));

  yard.press('P');
  EXPECT_FALSE(yard.exists(oWhiteBlock));
  EXPECT_TRUE(yard.exists(oBlueBlock));
}

TEST(Pads, InTheNsxModeThePanelBecomesThreePads) {
  Yard yard;
  yard.global.gamegraphics = Graphics::nsx;
  yard.create(oStartingPanel, {96, 96});
  EXPECT_FALSE(yard.exists(oStartingPanel));
  EXPECT_EQ(yard.positionsOf(oStartingBlue), (Points{{96, 96}}));
  EXPECT_EQ(yard.positionsOf(oStartingGreen), (Points{{112, 96}}));
  EXPECT_EQ(yard.positionsOf(oStartingRed), (Points{{128, 96}}));
}

TEST(Goal, F7ClearsTheStageOnlyWithTheDebugSwitch) {
  for (const bool debug : {false, true}) {
    Yard yard;
    yard.global.debugpocket = debug;
    yard.create(oTarget, {240, 96});
    yard.play({1});
    yard.press(key::f(7));
    EXPECT_EQ(yard.exists(oWinObject), debug);
  }
}

}  // namespace
}  // namespace kablumers
