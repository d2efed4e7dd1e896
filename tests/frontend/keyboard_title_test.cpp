/*
 * Plays the keyboard title from the intro through the main menu to settings, erasing and
 * statistics, and checks texts, saved words and rooms. showMenu and showSettings put the menu up
 * directly, without playing the intro. From there choose moves the cursor by a number of rows
 * relative to its present one and confirms. The order of calls therefore matters, as each choice
 * starts where the one before left the cursor.
 */
#include <gtest/gtest.h>

#include "foundation/save/play_statistics.h"
#include "foundation/save/settings.h"
#include "foundation/text.h"
#include "support/menu_game.h"

namespace kablumers {
namespace {

class KeyboardTitleTest : public testing::Test, public MenuGame {
 protected:
  void showMenu() {
    global.seenintro = true;
    show(Kind::oTitleScreenObject);
    create(Kind::oTitleScreenTitle);
  }
  void showSettings() {
    showMenu();
    // Two rows up from the top wraps past the last row to SETTINGS, so this needs no count of the
    // rows above it.
    choose(-2);
  }
  // One unlocked coin is enough for the GRAPHICS row, which a menu without it does not show.
  void earnCoin() { store(save::unlockedcoincount, 1); }
};

TEST_F(KeyboardTitleTest, TheIntroPlaysOnceAndEndsInTheTouchTitle) {
  openSave().write(setting::gamegraphics.key, "grass");
  enter(Room::rTitleScreen);
  // Jump stays down from here on, and the intro must still play for at least 43 + 15 = 58 steps
  // instead of being skipped.
  down(kJump);
  run(43);
  EXPECT_EQ(placeOf("sKablumersCharacters16").y, 124);
  run(15);
  EXPECT_GT(placeOf("sKablumersCharacters16").y, 124);
  EXPECT_EQ(first(Kind::oTitleScreenTitle)->y(), 0);
  runUntilRoomChanges();
  EXPECT_TRUE(isIn(Room::rNewTitleScreen));

  // The second visit passes straight on to the touch title, without a single step being run.
  enter(Room::rTitleScreen);
  EXPECT_TRUE(isIn(Room::rNewTitleScreen));
}

TEST_F(KeyboardTitleTest, TheDesktopStartUpLeadsToAnIntroThatAPressSkips) {
  enter(Room::rSetupRoom);
  runUntilRoomChanges();
  ASSERT_TRUE(isIn(Room::rTitleScreen));
  run();
  press(key::space);
  EXPECT_TRUE(isIn(Room::rNewTitleScreen));
}

TEST_F(KeyboardTitleTest, CreationResetsTheRun) {
  global.gamemode = GameMode::gem;
  global.graveselect = 30;
  for (const Track track : {Track::mBGM9, Track::mBGM11}) sound.loop(nameOf(track));
  // No step follows, so creating the object must by itself reset the globals and stop both tracks.
  create(Kind::oTitleScreenObject);
  EXPECT_EQ(global.gamemode, GameMode::normal);
  EXPECT_EQ(global.level, -1);
  EXPECT_EQ(global.graveselect, 1);
  EXPECT_FALSE(isPlaying(Track::mBGM9) || isPlaying(Track::mBGM11));
}

TEST(KeyboardTitle, EachRowLeadsToItsRoom) {
  const struct {
    int row;
    Room room;
    int level;
  } cases[]{{0, Room::rChangeRoom, 17},
            {1, Room::rChangeRoom, 1},
            {2, Room::rLevelSelect, 1},
            {3, Room::sGraphicsSelect, -1}};
  // Each row gets its own game, with the cursor at the top, so choose(row) counts from row 0.
  // Continue takes level 17 from the autosave, while the graphics row leaves the -1 that creation
  // sets.
  for (const auto& [row, room, level] : cases) {
    MenuGame game;
    game.store(save::unlockedcoincount, 1);
    game.store(save::autosave, 17);
    game.show(Kind::oTitleScreenObject);
    game.choose(row);
    EXPECT_TRUE(game.isIn(room)) << row;
    EXPECT_EQ(game.global.level, level) << row;
  }
}

TEST_F(KeyboardTitleTest, TheCursorWrapsAndSkipsTheBlankRowAndQuitEndsTheGame) {
  showMenu();
  EXPECT_FALSE(shows("GRAPHICS"));
  pressAll({key::up, key::up});
  EXPECT_EQ(cursorRow(), "SETTINGS");
  choose(1);
  EXPECT_TRUE(ended());
}

TEST_F(KeyboardTitleTest, ScreenModesSizeTheWindow) {
  showSettings();
  EXPECT_EQ(cursorRow(), "SCREEN: 640x480");
  // choose(0) confirms the same row again and so steps through the modes: 640x480, 960x720, full
  // screen, then round to 320x240.
  choose(0);
  EXPECT_EQ(display.windowSize, (Size{960, 720}));
  choose(0);
  EXPECT_TRUE(display.fullScreen);
  choose(0);
  EXPECT_FALSE(display.fullScreen);
  EXPECT_EQ(display.windowSize, (Size{320, 240}));
  EXPECT_EQ(storedWord(setting::screenmode.key), "320x240");
}

TEST_F(KeyboardTitleTest, SettingsAreShownAndSavedAtOnce) {
  const struct {
    IniKey key;
    const char *word, *text;
  } rows[]{{setting::sounds.key, "Off", "SOUNDS: OFF"},
           {setting::music.key, "Off", "MUSIC: OFF"},
           {setting::grid.key, "Off", "GRID: OFF"},
           {setting::field.key, "dots", "FIELD: DOTS   "},
           {setting::language.key, "japanese", "げんご: にほんご(JPN)"}};
  showSettings();
  // The table follows the order of the menu, because choose(1) goes down one row from the last.
  // Language has to stay at the end, as it changes the wording of the other rows.
  for (const auto& row : rows) {
    choose(1);
    EXPECT_EQ(storedWord(row.key), row.word);
    EXPECT_TRUE(shows(row.text)) << row.text;
  }
  EXPECT_EQ(placeOf("サウンド: オフ"), (Point{160, 94}));
  EXPECT_TRUE(shows("sKablumersTitleJ"));
  // Jump on the language row switches back to English before the settings are left, so the last
  // check can read the English name.
  pressAll({kJump, kKablume});
  EXPECT_EQ(cursorRow(), "SETTINGS");
}

TEST_F(KeyboardTitleTest, GamepadSetupWithoutAGamepadSaysSo) {
  showSettings();
  // Counted from SCREEN as row 0, the gamepad row is 7 and the erase row is 8.
  choose(7);
  EXPECT_TRUE(shows("NO JOYSTICK DETECTED"));
  EXPECT_TRUE(isPlaying(Effect::sndBreak));
  EXPECT_EQ(cursorRow(), "GAMEPAD SETUP");
}

TEST_F(KeyboardTitleTest, ErasingTakesAYes) {
  store(save::coincount, 3);
  showSettings();
  choose(8);
  choose(0);
  // After the No the cursor stands on row 6, not on the erase row, so choose(2) is what reaches
  // row 8 again.
  EXPECT_EQ(cursorRow(), "KEYBOARD SETUP");
  EXPECT_EQ(stored(save::coincount), 3);

  choose(2);
  // The question opens on No, and one row further wraps to Yes.
  choose(1);
  EXPECT_TRUE(shows("##DELETED##PRESS X TO CONTINUE"));
  // The count reads -1 rather than 0, so erasing does more than set it to zero.
  EXPECT_EQ(stored(save::coincount), -1);
  press(kKablume);
  EXPECT_TRUE(isIn(Room::rSetupRoom));
}

TEST_F(KeyboardTitleTest, TheEraseCursorPointsAtItsAnswerInJapaneseToo) {
  global.language = Language::japanese;
  showSettings();
  choose(8);
  const Point question = placeOf("ほんとうにゲームデータをしょうきょする？###はい#いいえ");
  // Question and cursor are separate texts. They share one origin, and leading # marks bring the
  // cursor down to its answer, so the two places must agree once the cursor's is raised for
  // Japanese.
  EXPECT_EQ(raisedForLanguage(global, placeOf("#### >       <")), question);
}

TEST_F(KeyboardTitleTest, StatisticsSumUpTheSaveFile) {
  earnCoin();
  store(save::gemgame);
  store(save::record(GameMode::normal, 1), 4);
  store(save::record(GameMode::normal, 80), 5);
  store(save::record(GameMode::gem, 12), 2);
  {
    // The block ends the life of the file object before the menu reads the save.
    IniFile file = openSave();
    PlayStatistics{.seconds = 7, .minutes = 15, .hours = 1}.write(file);
  }
  showMenu();
  choose(4);
  // Gem stages are summed apart: the records of stages 1 and 80 make 2 cleared and 4 + 5 = 9
  // remaining, and the gem record adds its 2 to the last line alone.
  for (const char* text : {"TIME PLAYED:#    1:15:07", "STAGES CLEARED:#    2",
                           "TOTAL REMAINING:#    9", "TOTAL REMAINING (GEMS):#    2"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  press(kJump);
  EXPECT_EQ(cursorRow(), "STATISTICS");
}

TEST_F(KeyboardTitleTest, TheGemSwitchComesBeforeTheExtendSwitch) {
  earnCoin();
  store(save::gemgame);
  store(save::secret7983);
  showMenu();
  // Both markers are stored and jump is held as well, yet the switch must lead to the gem title.
  hold({kSwitch, kJump}, 1);
  EXPECT_EQ(placeOf("CONTINUE").y, 120);
  EXPECT_FALSE(exists(Kind::oWhiteOut));
  runUntilRoomChanges();
  EXPECT_TRUE(isIn(Room::rGemTitleScreen));
}

TEST_F(KeyboardTitleTest, TheExtendSwitchNeedsItsMarker) {
  showMenu();
  press(kSwitch);
  // The result -1 means that no room change came within 40 steps, well over the 26 that the same
  // press takes below once the marker is stored.
  EXPECT_EQ(runUntilRoomChanges(40), -1);

  store(save::secret7983);
  showMenu();
  down(kSwitch);
  EXPECT_EQ(runUntilRoomChanges(), 26);
  EXPECT_TRUE(isIn(Room::rKablumersExtendedTitle));
}

TEST_F(KeyboardTitleTest, OneGemRunnerComesAfterAWait) {
  store(save::gemgame);
  showMenu();
  run(359);
  EXPECT_EQ(count(Kind::oBlueGemHolder), 0);
  // After 359 + 900 = 1259 steps there is still just one, so the wait does not keep adding
  // runners.
  run(900);
  EXPECT_EQ(count(Kind::oBlueGemHolder), 1);
}

}  // namespace
}  // namespace kablumers
