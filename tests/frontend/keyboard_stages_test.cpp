/*
 * Drives the keyboard stage grids with simulated key presses and checks the cursor, the drawn
 * marks, the sounds, and the room and mode a choice leads to. The fixture is itself a MenuGame, so
 * a test works directly on the game's globals and save entries. Each test prepares those first,
 * then opens the room, presses keys and reads the result. Keys held together in one step show
 * which of them the screen obeys.
 */
#include <gtest/gtest.h>

#include "foundation/expert_targets.h"
#include "support/menu_game.h"

namespace kablumers {
namespace {

class KeyboardStagesTest : public testing::Test, public MenuGame {
 protected:
  void unlockAll(GameMode mode) {
    for (int level = 1; level <= stageCount(mode); ++level) store(save::unlock(mode, level), 1);
  }
  void showGemGrid() {
    enter(Room::rGemTitleScreen);
    run(30);
  }
  void expectStarted(GameMode mode, int level) {
    EXPECT_TRUE(isIn(Room::rChangeRoom));
    EXPECT_EQ(global.gamemode, mode);
    EXPECT_EQ(global.level, level);
  }
};

TEST_F(KeyboardStagesTest, TheGridWrapsAndKeepsTheSelectionInSight) {
  unlockAll(GameMode::normal);
  const struct {
    int from, code, to;
  } moves[]{{80, key::right, 1}, {0, key::left, 80}, {78, key::down, 3}, {2, key::up, 77}};
  // Up and down move by five and wrap over the 80 stages: 78 + 5 = 83 gives 3, and 2 - 5 = -3
  // gives 77.
  for (const auto& [from, code, to] : moves) {
    global.graveselect = from;
    visit(Room::rLevelSelect);
    press(code);
    EXPECT_EQ(global.level, to);
    // The box is relative to the view, so the view's corner is added before it is compared with
    // the highlight's place in the room.
    constexpr Box kClearOfThePanel{96, 32, 224, 188};
    EXPECT_TRUE((kClearOfThePanel + frameView().region.corner())
                    .contains(placeOf("sSkipLevelBoxHighlight")));
  }
  // The last case left stage 77 selected. Right must win over down in the same step, since 77 + 1
  // = 78, while down would wrap to 2.
  hold({key::right, key::down}, 1);
  press(key::enter);
  expectStarted(GameMode::normal, 78);
}

TEST_F(KeyboardStagesTest, TheGridMarksStagesAndRefusesALockedOneAloud) {
  // The refusal below must be heard even with the sounds switched off.
  global.sounds = Switch::off;
  store(save::parbeaten(GameMode::normal, 1), 1);
  // In rows of five, stage 7 is the second cell of the second row, hence the red box to the right
  // of and below the star of stage 1.
  store(save::skipslot(3), 7);
  visit(Room::rLevelSelect);
  EXPECT_EQ(placeOf("sLevelBoxParStar"), (Point{102, 38}));
  EXPECT_EQ(placeOf("sRedLevelBox"), (Point{142, 60}));
  EXPECT_TRUE(shows("sNewParStar"));

  pressAll({key::right, kJump});
  EXPECT_TRUE(isPlaying(Effect::sndBreak));
  EXPECT_EQ(global.level, 1);
  press(kKablume);
  EXPECT_TRUE(isIn(Room::rTitleScreen));
}

TEST_F(KeyboardStagesTest, TheGemGridDescribesAndStartsItsStages) {
  store(save::unlock(GameMode::gem, 9), 1);
  store(save::record(GameMode::gem, 9), 3);
  showGemGrid();
  press(kJump);
  EXPECT_TRUE(shows("STAGE 1 LOCKED"));
  EXPECT_TRUE(isPlaying(Effect::sndBreak));
  // Up from stage 1 wraps to the bottom row: with twelve gem stages in rows of four, 1 - 4 + 12 =
  // 9.
  press(key::up);
  EXPECT_TRUE(
      shows("STAGE 9#RECORD: 3  TARGET: " + std::to_string(*expertTarget(GameMode::gem, 9))));
  press(kJump);
  expectStarted(GameMode::gem, 9);
}

TEST(GemTitle, OnlyASwitchPressWithTheMarkerLeadsToTheExtendTitle) {
  const struct {
    bool marker;
    int code;
    Room room;
  } cases[]{{true, MenuGame::kSwitch, Room::rKablumersExtendedTitle},
            {true, MenuGame::kKablume, Room::rTitleScreen},
            {false, MenuGame::kSwitch, Room::rTitleScreen}};
  for (const auto& [marker, code, room] : cases) {
    // A new game for each case keeps a stored marker from reaching the next one.
    MenuGame game;
    game.global.seenintro = true;
    game.store(save::unlock(GameMode::gem, 1), 1);
    if (marker) game.store(save::secret7983);
    game.enter(Room::rGemTitleScreen);
    game.run(30);
    // Stage 1 is unlocked and jump goes down in the same step, yet no case may start it: the other
    // key takes precedence.
    game.hold({code, MenuGame::kJump}, 1);
    game.runUntilRoomChanges();
    EXPECT_TRUE(game.isIn(room)) << game.room().name;
  }
}

TEST_F(KeyboardStagesTest, TheExtendCursorStopsAtTheHighestStageReached) {
  store(save::unlock(GameMode::extend, 3), 1);
  // 11 lies beyond the highest stage reached, so the cursor has to be held at 3. Right leaves it
  // there, left makes it 2, and jump then wins over down and starts stage 2.
  global.level = 11;
  visit(Room::rKablumersExtendedTitle);
  press(key::right);
  EXPECT_EQ(placeOf("sExtendLevelsHighlight"), (Point{120, 115}));
  press(key::left);
  hold({key::down, kJump}, 1);
  expectStarted(GameMode::extend, 2);
}

TEST_F(KeyboardStagesTest, ExitFadesToTheIntro) {
  // Even with the intro marked as seen, the exit has to end at the prelude.
  global.seenintro = true;
  visit(Room::rKablumersExtendedTitle);
  press(key::down);
  // Up takes the cursor away in the same step, so this jump must not begin the fade.
  hold({key::up, kJump}, 1);
  EXPECT_FALSE(exists(Kind::oWhiteOut));
  press(key::down);
  down(kJump);
  EXPECT_EQ(runUntilRoomChanges(), 26);
  EXPECT_TRUE(exists(Kind::oTitleScreenPrelude));
}

}  // namespace
}  // namespace kablumers
