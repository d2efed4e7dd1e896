/*
 * Starts the game on new and on prepared save folders and follows both ways through the opening
 * rooms to the title. The first tests compare the save with the settings in memory. The others
 * count steps in the logo and setup rooms, where fresh input ends the wait early and a missing
 * language leads elsewhere first.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "foundation/save/settings.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

TEST(Startup, AFirstStartSavesOnlyStageOneAndTheSkips) {
  // Declared before the game, the folder is destroyed after it and so exists for as long as the
  // game does.
  const TemporaryFolder folder;
  const TestGame game(folder.path());
  // Comparing the whole file shows that settings left at their defaults are not written.
  EXPECT_EQ(readFile(folder / "kablumers.ini"), "[leveldata]\nlevel1unlock = 1\nskips = 6\n");
  EXPECT_TRUE(game.isPlaying(Effect::sndLogoMusic));
}

TEST(Startup, LoadsWhatIsStoredAndErasingKeepsOnlyTheSettings) {
  const TemporaryFolder folder;
  // The values test the edges of loading: an unknown mode, a key code that is not a number, and a
  // skip count of 0, which must not be taken for a missing one.
  replaceFile(folder / "kablumers.ini",
              "[leveldata]\nskips=0\n[graphics]\nmode=sepia\norientation=landscape\n"
              "[system]\nsounds=Off\n[controls]\nlanguage=japanese\nxboard=65\nzboard=nan\n");
  TestGame game(folder.path());
  EXPECT_EQ(game.global.gamegraphics, Graphics::other);
  // An unknown mode becomes other but keeps its spelling.
  EXPECT_EQ(game.global.gamegraphics.spelling(), "sepia");
  EXPECT_FALSE(game.global.portrait());
  EXPECT_EQ(game.global.bindings[Button::z].board, 'Z');
  EXPECT_EQ(game.openSave().number(save::skips, -1), 0);
  EXPECT_FALSE(game.isPlaying(Effect::sndLogoMusic));

  {
    IniFile file = game.openSave();
    save::eraseProgress(file);
  }
  game.enter(Room::rNewSetupRoom);
  // Graphics and orientation fall back to their defaults, while the language and the key bindings
  // survive. The skips return to 6.
  EXPECT_EQ(game.global.gamegraphics, Graphics::normal);
  EXPECT_TRUE(game.global.portrait() && game.global.japanese());
  EXPECT_EQ(game.global.bindings[Button::x].board, 'A');
  EXPECT_EQ(game.openSave().number(save::skips), 6);
  EXPECT_EQ(game.count(Kind::oScanlines), 1);
}

TEST(Startup, TheLogoFadesInAndOutAndLeavesOnItsEightyEighthStep) {
  // Both fades take 20 steps of 12.75 each, rounded: 13 after one step, 128 after ten. The way
  // down starts at step 64 and reaches 0 at 83, five steps before the room changes.
  const std::map<int, int> opacities{{1, 13},   {10, 128}, {20, 255}, {63, 255},
                                     {64, 242}, {82, 13},  {83, 0},   {87, 0}};
  TestGame game;
  for (int step = 1; step <= 87; ++step) {
    game.run();
    const DrawCommand* logo = game.drawn("sSetupLogo");
    if (!opacities.contains(step)) continue;
    EXPECT_EQ(logo ? logo->opacity : 0, opacities.at(step)) << step;
  }
  EXPECT_TRUE(game.isIn(Room::rNewSetupRoom));
  game.run();
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
}

TEST(Startup, ATouchSkipsTheLogoButNotItsJingle) {
  TestGame game;
  game.hands.touch(0, {700, 1200});
  game.run();
  EXPECT_TRUE(game.isIn(Room::rNewTitleScreen));
  EXPECT_TRUE(game.isPlaying(Effect::sndLogoMusic));
}

TEST(DesktopStartup, LeavesOnAFreshPressOrOnItsNinetySeventhStep) {
  TestGame game;
  // X is held from before the room opens, so it never counts as a fresh press and the full wait
  // runs out.
  game.down('X');
  game.enter(Room::rSetupRoom);
  EXPECT_EQ(game.runUntilRoomChanges(), 97);
  EXPECT_TRUE(game.isIn(Room::rTitleScreen));

  game.enter(Room::rSetupRoom);
  // With gem access newly owed, leaving the room leads to the coin award instead of the title.
  game.global.accessgems = true;
  game.run();
  game.hold({key::space}, 1);
  EXPECT_TRUE(game.isIn(Room::rNewCoinAward));
}

TEST(DesktopStartup, AsksForALanguageThatIsNotSet) {
  TestGame game;
  setting::language.change(game, Language::notset);
  game.enter(Room::rSetupRoom);
  ASSERT_TRUE(game.isIn(Room::rLanguageSet));
  game.run();
  game.hold({key::up, key::enter}, 1);
  EXPECT_TRUE(game.isIn(Room::rSetupRoom));
  EXPECT_EQ(game.openSave().text(setting::language.key, ""), "japanese");
}

}  // namespace
}  // namespace kablumers
