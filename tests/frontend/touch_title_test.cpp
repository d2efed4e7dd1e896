/*
 * Checks the touch title: which buttons the save file calls up, what arrival resets, and where
 * each button leads. Entering the room reads progress afresh, so tests change the save and enter
 * again to see the difference. Fingers are ignored for the first few steps after arrival, and a
 * start locks the menu until the console has slid up. Tests that tap must therefore let the guard
 * time pass first.
 */
#include <set>

#include "foundation/music.h"
#include "support/touch_game.h"

namespace kablumers {
namespace {

using enum Kind;
using Kinds = std::set<Kind>;

// A finger has no effect in the first five steps after arrival, and one that is still down acts in
// the sixth.
constexpr int kGuardSteps = 5;

Kinds shownOnTitle(TouchGame& game) {
  game.enter(Room::rNewTitleScreen);
  Kinds shown;
  for (const Instance* instance : game.instances().all()) shown.insert(instance->kind());
  // These two are not part of what progress decides. What is left is compared as a whole set, so
  // an unexpected object fails the test just as a lacking one does.
  shown.erase(oScanlines);
  shown.erase(oNewTitleScreenObject);
  return shown;
}

void openEverything(TouchGame& game) {
  game.store(save::unlock(GameMode::normal, 2), 1);
  game.store(save::unlockedcoincount, 1);
  game.store(save::gemgame);
  game.store(save::secret7983);
}

TEST(TouchTitle, ButtonsFollowProgress) {
  TouchGame game;
  // The extend marker is there from the beginning, but its button must not show until the save has
  // got further.
  game.store(save::secret7983);
  EXPECT_EQ(shownOnTitle(game), (Kinds{oNewGameButton, oOptionsButton, oKablumersAre}));

  game.store(save::unlock(GameMode::normal, 2), 1);
  Kinds expected{oContinueButton, oStageSelectButton, oOptionsButton, oKablumersAre};
  EXPECT_EQ(shownOnTitle(game), expected);

  game.store(save::unlockedcoincount, 1);
  // The right key with the value 1 is not the marker, so the gem button stays away until the
  // marker's own value is stored.
  game.store(save::gemgame.key, 1);
  expected.erase(oKablumersAre);
  expected.insert({oGraphicsButton, oKablumersExtendButton});
  EXPECT_EQ(shownOnTitle(game), expected);

  game.store(save::gemgame);
  expected.insert(oKablumersGemsButton);
  EXPECT_EQ(shownOnTitle(game), expected);
}

TEST(TouchTitle, ArrivalResetsTheRun) {
  TouchGame game;
  game.store(save::autosave, 7);
  game.global.gamemode = GameMode::gem;
  game.global.menulock = game.global.coinflagforgems = true;
  startTrack(game, Track::mBGM1);
  // No step is run, so entering the room must by itself reset the run and stop the track.
  game.enter(Room::rNewTitleScreen);
  EXPECT_EQ(game.global.level, 7);
  EXPECT_EQ(game.global.gamemode, GameMode::normal);
  EXPECT_FALSE(game.global.menulock || game.global.coinflagforgems);
  EXPECT_FALSE(game.isPlaying(Track::mBGM1));
}

TEST(TouchTitle, AHeldFingerOpensItsScreenInTheSixthStep) {
  for (const auto& [button, screen] : {std::pair{oStageSelectButton, Room::rNewLevelSelect},
                                       {oOptionsButton, Room::rOptions},
                                       {oGraphicsButton, Room::rGraphicsSwitcherAndroid},
                                       {oKablumersGemsButton, Room::rKablumersGemsMenu},
                                       {oKablumersExtendButton, Room::rKablumersExtendMenu}}) {
    TouchGame game;
    openEverything(game);
    game.enter(Room::rNewTitleScreen);
    // The finger is down before the first step, which makes the count of six run from arrival.
    game.hands.touch(0, game.centreOf(button));
    EXPECT_EQ(game.runUntilRoomChanges(), kGuardSteps + 1);
    EXPECT_TRUE(game.isIn(screen)) << nameOf(screen);
    // The touch outlasts the change of room, so it is lifted before backspace returns to the
    // title.
    game.hands.lift(0);
    game.press(key::backspace);
    EXPECT_TRUE(game.isIn(Room::rNewTitleScreen)) << nameOf(screen);
  }
}

TEST(TouchTitle, NewGameLocksTheMenuWhileTheConsoleSlidesUp) {
  TouchGame game;
  game.store(save::autosave, 7);
  game.enter(Room::rNewTitleScreen);
  game.run(kGuardSteps);
  game.tapOn(oNewGameButton);
  EXPECT_EQ(game.global.level, 1);
  ASSERT_TRUE(game.drawn("sBlueQuiboAllButton"));
  EXPECT_EQ(game.drawn("sBlueQuiboAllButton")->at, (Point{0, 1200}));

  // With the menu locked this tap opens nothing, but it takes two steps. Together with the first
  // tap and the 36 steps below that makes 40, and the room changes in step 41.
  game.tapOn(oOptionsButton);
  game.run(36);
  ASSERT_TRUE(game.isIn(Room::rNewTitleScreen));
  EXPECT_EQ(game.drawn("sBlueQuiboAllButton")->at, (Point{0, 0}));
  game.run();
  EXPECT_TRUE(game.isIn(Room::rChangeRoom));
}

TEST(TouchTitle, ContinueReadsTheSaveFileAtTheTap) {
  TouchGame game;
  openEverything(game);
  game.enter(Room::rNewTitleScreen);
  game.run(kGuardSteps);
  // The save changes after the title has been entered, so level 9 can only come from a reading at
  // the tap.
  game.store(save::autosave, 9);
  game.openSave().write(save::autosavemode, "gem");
  game.tapOn(oContinueButton);
  EXPECT_TRUE(game.global.menulock);
  EXPECT_EQ(game.global.level, 9);
  EXPECT_EQ(game.global.gamemode, GameMode::gem);
}

}  // namespace
}  // namespace kablumers
