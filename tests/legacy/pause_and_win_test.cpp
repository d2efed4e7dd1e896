/*
 * Puts older pause menus, a debug menu and two win objects into a floor room, presses keys in
 * turn, and checks what is drawn, saved and opened next. While a pause is open the room's objects
 * are gone, and they come back when it closes, so the tests use exists() to tell the two states
 * apart. Progress and skips are checked through the save file, the rest through the game's globals
 * and room.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/save/settings.h"
#include "legacy/floor_game.h"
#include "legacy/pause_and_win/old_pauses.h"
#include "legacy/progress_counter.h"
#include "support/temporary_folder.h"

namespace kablumers {
namespace {

using enum Kind;

// Runs one step before the first press, so that objects just created, or a menu just opened, have
// had a step of their own.
void pressInTurn(TestGame& game, std::initializer_list<int> codes) {
  game.run();
  for (const int code : codes) game.press(code);
}

TEST(MenuPause, ResumesWithoutAJumpAndItsCursorWraps) {
  FloorGame game;
  game.create(oGemPauseController);
  const Instance& blue = game.create(object136, {100, FloorGame::kStanding});
  pressInTurn(game, {key::enter});
  EXPECT_FALSE(blue.exists());
  EXPECT_FALSE(game.drawn("SKIP STAGE [3]"));

  // X goes down during the pause and is still held when play resumes; the unchanged y shows that
  // it does not count as a jump.
  game.down('X');
  game.press(key::enter);
  ASSERT_TRUE(blue.exists());
  EXPECT_EQ(blue.y(), FloorGame::kStanding);

  // Up from the first row wraps to the last, which ends the game.
  pressInTurn(game, {key::enter, key::up, key::enter});
  EXPECT_TRUE(game.ended());
}

TEST(MenuPause, TheWithdrawnSkipSpendsASkipAndOpensTheNextStage) {
  FloorGame game;
  game.global.level = 7;
  game.openSave().write(save::skips, 2);
  // Slot 1 is taken, so the skip of stage 7 goes to slot 2. The count falls from 2 to 1, and stage
  // 8 is unlocked and opened.
  game.openSave().write(save::skipslot(1), 3);
  // The row has to be switched on by hand: the test above shows that it is not drawn otherwise.
  game.create<MenuPause>(oGemPauseController).canskiplevel = true;
  pressInTurn(game, {key::enter, key::down, key::down, key::enter});
  const IniFile file = game.openSave();
  EXPECT_EQ(file.number(save::skipslot(2)), 7);
  EXPECT_EQ(file.number(save::skips), 1);
  EXPECT_EQ(file.number(save::unlock(GameMode::normal, 8)), 1);
  EXPECT_EQ(game.global.level, 8);
}

TEST(EndlessPause, OpensTheOlderSettingsUntilReturnToGameAndQuitGameEnds) {
  const TemporaryFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game is built on its folder.
  std::ofstream(folder / "wrvgsys.ini") << "[system]\nmusic=Off\n[controls]\ninputmethod=mouse\n";
  FloorGame game(folder.path());
  game.create(oPauseController2);
  pressInTurn(game, {key::enter, key::up, key::up, key::up, key::enter, 'X'});
  // The floor's steel is away as long as the settings are open, and is back once they are left.
  EXPECT_FALSE(game.exists(oSolid));
  EXPECT_EQ(game.global.music, Switch::off);
  EXPECT_TRUE(game.display.fullScreen && game.global.pos);
  for (const char* line : {"INPUT METHOD: mouse#", "Z: 3#", "JOYSTICK PAD: Off#", "MUSIC: Off#"}) {
    EXPECT_NE(game.texts().at(0).find(line), std::string::npos) << line;
  }
  // The cursor's y counts 12 for a row and 16 for a wider gap: 80 + 36 + 32 = 148. Two rows
  // further down it stands at 80 + 18 * 12 = 296.
  EXPECT_EQ(game.drawn(" >")->at, (Point{48, 80 + 3 * 12 + 2 * 16}));

  pressInTurn(game, {key::down, key::down});
  EXPECT_EQ(game.drawn(" >")->at, (Point{48, 80 + 18 * 12}));
  pressInTurn(game, {'X'});
  EXPECT_TRUE(game.exists(oSolid) && !game.exists(oPauseMenu));
  pressInTurn(game, {key::enter, key::up, key::up, 'X'});
  EXPECT_TRUE(game.ended());
}

TEST(DebugMenu, OnlyScreenActsInTheSettingsAndDebugKeepsTheMode) {
  FloorGame game;
  game.global.gamemode = GameMode::practice;
  game.create(oPauseMenu4);
  pressInTurn(game, {key::up, 'X', 'X', key::down, 'X'});
  EXPECT_EQ(game.openSave().text(setting::screenmode.key, ""), "960x720");
  // The last X was pressed on a sound row, which does not react.
  EXPECT_TRUE(game.drawn("SOUNDS: ON "));

  pressInTurn(game, {key::up, key::up, 'X', 'X'});
  EXPECT_TRUE(game.isIn(Room::rChangeRoom));
  EXPECT_EQ(game.global.level, 0);
  EXPECT_EQ(game.global.gamemode, GameMode::practice);
}

TEST(WinSketch, PauseCompletesTheTallyBeforeItLeavesAndNothingIsSaved) {
  FloorGame game;
  game.create(oWinHelper, {400, 100});
  // The first press fills in the tally and the record text; it takes a second one to leave the
  // room.
  pressInTurn(game, {key::enter});
  EXPECT_EQ(game.frameView().region.corner(), (Point{144, 48}));
  EXPECT_TRUE(game.drawn("REMAINING: 1") && game.drawn("NEW RECORD SET!"));

  game.press(key::enter);
  EXPECT_TRUE(game.isIn(Room::rChangeRoom));
  // The next stage is 2, yet stage 1 still has no record in the save despite the text shown.
  EXPECT_EQ(game.global.level, 2);
  EXPECT_EQ(game.openSave().number(save::record(GameMode::normal, 1)), 0);
}

TEST(PlainWin, RaisesTheProgressCounterAndGoesOnByGameMode) {
  struct Case {
    GameMode mode;
    int level;
    std::string_view room;
    int counter;
  };
  for (const auto [mode, level, room, counter] :
       {Case{GameMode::normal, 9, "rChangeRoom", 9}, Case{GameMode::normal, 4, "rChangeRoom", 5},
        Case{GameMode::practice, 9, "rLevelSelect", 5}, Case{GameMode::gem, 9, "empty", 5}}) {
    FloorGame game;
    IniFile file = game.openSave();
    // The counter starts at 5. A normal win on stage 9 raises it to 9, one on stage 4 leaves it at
    // 5, and the other modes do not touch it.
    writeProgressCounter(file, 5, game.random);
    game.global.gamemode = mode;
    game.global.level = level;
    game.create(oWinObjectICEBACKUP);
    // The wait gives -1 if the room stays the same for all 60 steps, as it does in gem mode.
    EXPECT_EQ(game.runUntilRoomChanges(60), room == "empty" ? -1 : 37);
    EXPECT_EQ(game.room().name, room);
    // Read through the file object opened before the win, which still sees the value written
    // since.
    EXPECT_EQ(readProgressCounter(file), counter);
  }
}

}  // namespace
}  // namespace kablumers
