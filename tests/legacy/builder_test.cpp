/*
 * Builds stages in the practice room with mouse and keys, then starts, leaves and repeats test
 * play on them. Placed pieces are dummies that stay in the room; O makes the playable objects out
 * of them and P takes those away again. The constructor sets practice mode before it enters the
 * room. The last test leaves out the editor and breaks a large building block directly.
 */
#include <gtest/gtest.h>

#include "play/terrain/breakable.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

using enum Kind;

class Builder : public testing::Test {
 protected:
  Builder() {
    game.global.gamemode = GameMode::practice;
    game.enter(Room::rBuildingRoom);
  }

  /// A start panel, a goal next to it, and a spike on steel beyond.
  void layOutStage() {
    // Each A moves on to the next kind of piece, so the order of presses and taps is fixed. Steel
    // comes last and remains the chosen piece afterwards.
    game.press('A');
    game.tap({96, 160});
    game.press('A');
    game.tap({48, 160});
    game.press('A');
    game.tap({160, 144});
    game.press('A');
    game.tap({144, 160});
    game.tap({160, 160});
  }

  void startTestPlay() {
    game.press('O');
    // The player is not there at once, so these steps let it arrive.
    game.run(16);
  }

  TestGame game;
};

TEST_F(Builder, PlacesOnTheGridWhileHeldAndOneRightClickClearsTheCell) {
  game.hands.touch(0, {603, 405});
  // A held button places one piece per step, ten in the same cell, and a single right click has to
  // remove them all.
  game.run(10);
  game.hands.lift(0);
  game.run();
  ASSERT_EQ(game.count(oDummy2x2), 10);
  // The place is rounded down to a grid of 8: 603 becomes 600 and 405 becomes 400.
  EXPECT_EQ(game.first(oDummy2x2)->position(), (Point{600, 400}));

  game.hands.setRightButton(true);
  game.run();
  EXPECT_EQ(game.count(oDummy2x2), 0);

  game.press('M');
  game.tap({100, 100});
  EXPECT_EQ(game.count(oDummy2x2), 0) << "a hidden cursor places nothing";
}

TEST_F(Builder, NothingStartsWithoutAPlaceToStartFrom) {
  // A plain block is no start panel, so O has nothing to begin from.
  game.tap({100, 100});
  game.press('O');
  EXPECT_FALSE(game.exists(oKablumerGameController));
}

TEST_F(Builder, PlacePlayAndReturnCanBeRepeatedInEitherOrientation) {
  layOutStage();
  // Both passes play the same stage, so the second works only if the first has cleared away its
  // own objects and kept the dummies.
  for (const Orientation orientation : {Orientation::portrait, Orientation::landscape}) {
    game.global.orientation = orientation;
    startTestPlay();
    ASSERT_TRUE(game.exists(oRealPlayer));
    EXPECT_EQ(game.first(oRealPlayer)->position(), (Point{88, 152}));
    EXPECT_EQ(game.count(oKablumerGameController), 1);
    EXPECT_FALSE(game.first(oDummySpike)->visible);

    game.hold({key::right}, 20);
    EXPECT_FALSE(game.exists(oWinObject)) << "it has walked over the goal";
    EXPECT_TRUE(game.isPlaying(Effect::sndCrash)) << "and into the spike";

    game.run(4);
    game.press('P');
    for (const Kind gone :
         {oRealPlayer, oSolid, hazard, oKablumerGameController, oPauseController}) {
      EXPECT_FALSE(game.exists(gone));
    }
    EXPECT_TRUE(game.first(oDummySpike)->visible);
    game.tap({500, 400});
    // Steel is still chosen from layOutStage, and 500 is rounded down to 62 * 8 = 496.
    EXPECT_EQ(game.all(oDummySteel).back()->position(), (Point{496, 400}));
    game.run(48);
  }
}

TEST_F(Builder, TheGreenCreatureStaysUntilTheNextTestPlay) {
  layOutStage();
  startTestPlay();
  game.press('V');
  game.run(2);
  game.press('P');
  EXPECT_TRUE(game.exists(oGreenPlayer));
  startTestPlay();
  // oPlayerParent counts the creatures of either kind, so 1 means that the green one is gone and
  // the new player stands alone.
  EXPECT_EQ(game.count(oPlayerParent), 1);
  EXPECT_TRUE(game.exists(oRealPlayer));
}

TEST_F(Builder, ALargeBlockBreaksStraightIntoSixteen) {
  game.create<Breakable>(oBlueBlock64Building, {64, 64}).mark();
  game.run();
  ASSERT_EQ(game.count(oBlueBlock4Building), 16);
  // The pieces lie four by four at a distance of 16, so the last is at 64 + 3 * 16 = 112. One step
  // is enough, with no sizes in between.
  EXPECT_EQ(game.all(oBlueBlock4Building).back()->position(), (Point{112, 112}));

  game.create(oKablumion, {32, 32});
  game.run(4);
  // The blast reaches only the nearest of the sixteen, and three smaller pieces are left of that
  // one.
  EXPECT_EQ(game.count(oBlueBlock4Building), 15);
  EXPECT_EQ(game.count(oBlueBlockBuilding), 3);
}

}  // namespace
}  // namespace kablumers
