/*
 * Plays the three endings from arrival to departure, and checks when their pictures and texts
 * appear and which input leaves them. stepsUntilDrawn() moves the game on, so each count starts
 * where the line before it stopped. The endings are entered through the room between stages, as
 * after a last clear, except in the landscape test, which enters them directly.
 */
#include "flow_fixture.h"

namespace kablumers {
namespace {

class Endings : public FlowTest {
 protected:
  /// Arrives as a player does, with JUMP still held from the last tally.
  void reach(GameMode mode, int level) {
    game.down(kJump);
    enterChangeRoom(mode, level);
    game.runUntilRoomChanges();
    // One step passes in the ending with the key still down, which must not count as a press
    // there.
    game.run();
    game.up(kJump);
  }
};

TEST_F(Endings, TheCreditsRollOnTimeAndRestOnTheBrand) {
  reach(GameMode::normal, 81);
  EXPECT_TRUE(save::secret1.isSet(game.openSave()));
  EXPECT_TRUE(game.isPlaying(Track::mBGM9));
  EXPECT_EQ(stepsUntilDrawn("sCreditsCast"), 655);
  EXPECT_EQ(stepsUntilDrawn("sTheEnd"), 5 * 219);
  EXPECT_EQ(stepsUntilDrawn("sDobblerCredits"), 115);
  EXPECT_EQ(game.drawn("sDobblerCredits")->at, (Point{461, 120}));
  game.run(1000);
  ASSERT_EQ(game.count(Kind::oCreditsCredit), 1);
  EXPECT_EQ(game.first(Kind::oCreditsCredit)->position(), (Point{160, 120}));
  // By now more than 2,800 steps have passed, so stars have to be removed again or they would pile
  // up.
  EXPECT_LT(game.count(Kind::oStarFieldStar), 300);
}

TEST_F(Endings, TheCreditsEndOnJumpWithAFadeOrOnIAtOnce) {
  reach(GameMode::normal, 81);
  game.press(kKablume);
  // Neither of these two keys may end the credits.
  game.press(key::f(5));
  EXPECT_TRUE(game.isIn(Room::rGameEndingRoom));
  game.press(kJump);
  EXPECT_TRUE(game.isIn(Room::rNewSetupRoom));
  game.run(22);
  // After 22 steps the music's loop must have faded out, whether its voice is gone or just silent.
  for (const Voice& voice : game.sound.voices()) EXPECT_TRUE(!voice.looping || voice.volume == 0);

  reach(GameMode::normal, 81);
  game.press('I');
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
}

TEST_F(Endings, TheGemsBurstAfterTheRedWalkerArrivesAndTheViewClimbsAfterThem) {
  reach(GameMode::gem, 13);
  EXPECT_TRUE(game.isPlaying(Track::mBGM10));
  ASSERT_GT(stepsUntilDrawn("sTamselLookUpRight"), 0);
  EXPECT_EQ(stepsUntilDrawn("sFakeGem"), 1 + 10);  // The scene sees the arrival a step later.
  EXPECT_EQ(game.count(Kind::oFakeGem), 36);
  game.run(24);
  EXPECT_EQ(game.playView().region.top, 400);
  // The climb slows down near the top: 393 in these 131 steps, and then only 3 in the next 50.
  game.run(131);
  EXPECT_EQ(game.playView().region.top, 7);
  game.run(50);
  EXPECT_EQ(game.playView().region.top, 4);
  game.press(kKablume);
  EXPECT_TRUE(game.isIn(Room::rNewSetupRoom));
}

TEST_F(Endings, TheExtendEndingTakesANewPressFromStep54AndLeaves44StepsLater) {
  reach(GameMode::extend, 9);
  EXPECT_EQ(stepsUntilDrawn("THE END##"), 10);
  EXPECT_EQ(stepsUntilDrawn("#####THANK YOU#FOR PLAYING"), 25);
  // With the step made by reach(), this comes to 1 + 10 + 25 + 16 = 52. The next press falls on
  // step 53 and must be ignored, and the one after it on step 54.
  game.run(16);
  game.down(kKablume);
  game.run();
  EXPECT_FALSE(game.isPlaying(Effect::sndRising));
  game.down(kJump);
  EXPECT_EQ(game.runUntilRoomChanges(), 44);
  EXPECT_TRUE(game.isIn(Room::rKablumersExtendMenu));
}

TEST_F(Endings, InLandscapeATapLeavesEachOfThem) {
  for (const Room ending : {Room::rGameEndingRoom, Room::rEndGems, Room::rExtendEndRoom}) {
    game.global.orientation = Orientation::landscape;
    game.enter(ending);
    // 60 steps are past the point from which the extend ending takes a press.
    game.run(60);
    game.tap(kPlayAreaCentre);
    // The extend ending needs all 44 steps to leave.
    game.run(44);
    EXPECT_FALSE(game.isIn(ending));
  }
}

}  // namespace
}  // namespace kablumers
