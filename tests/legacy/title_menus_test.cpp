/*
 * Walks through older title menus with a MenuGame and checks where the cursor lands, what gets
 * stored and which room or mode follows. Most steps go through choose(), which counts rows from
 * the cursor, so each depends on where the one before left it.
 */
#include <gtest/gtest.h>

#include "support/menu_game.h"

namespace kablumers {
namespace {

class LegacyTitleTest : public testing::Test, public MenuGame {};

TEST_F(LegacyTitleTest, TheEarlyMenuComesBackFromItsSettingsOnDebug) {
  global.language = Language::japanese;
  show(Kind::object118);
  choose(2);
  choose(4);
  EXPECT_TRUE(shows("NO JOYSTICK DETECTED"));
  choose(1);
  EXPECT_EQ(cursorRow(), "PAD OPTION: POS");
  // The pad option is kept as two values that change together: POS is pov 0 and pos 1.
  EXPECT_EQ(stored(save::pov), 0);
  EXPECT_EQ(stored(save::pos), 1);
  choose(1);
  EXPECT_EQ(cursorRow(), "DEBUG");
  // Zero rows away: takes DEBUG itself, where the cursor already stands.
  choose(0);
  EXPECT_TRUE(isIn(Room::rChangeRoom));
  EXPECT_EQ(global.level, 0);
}

TEST_F(LegacyTitleTest, ABindingScreenGivesTheEarlyMenuBackUnlessKIsPressed) {
  show(Kind::object118);
  choose(2);
  choose(3);
  // Nine keys answer all the questions, after which the menu returns with its cursor on the row
  // that opened the screen.
  for (const char code : std::string("QWERTYUIO")) offer(code);
  EXPECT_EQ(cursorRow(), "KEYBOARD SETUP");
  // Q was bound a moment ago and already works as a menu key, opening the screen again.
  press('Q');
  ASSERT_TRUE(exists(Kind::oKeyboardSetup));
  press('K');
  EXPECT_TRUE(isIn(Room::rSetupRoom));
}

TEST(LegacyTitles, EachAnswersASwitchPressInItsOwnWay) {
  using enum Kind;
  const double marker = save::secret7983.number;
  const struct {
    Kind menu;
    int coins;
    double extendKey;
    // What the switch press does: slides means that CONTINUE has moved, fades that an oWhiteOut
    // has appeared.
    bool slides, fades;
  } cases[]{{oTitleScreenObject_old, 0, marker, false, false},
            {oTitleScreenObject_old, 1, 0, false, true},
            {oTitleScreenObject_old, 1, marker, true, true},
            {object215, 1, marker, false, false},
            {object215, 1, 1, true, true},
            {object214, 1, marker, false, false}};
  for (const auto& [menu, coins, extendKey, slides, fades] : cases) {
    SCOPED_TRACE(testing::Message()
                 << testContent().objects[menu].name << " " << coins << " " << extendKey);
    MenuGame game;
    game.store(save::unlockedcoincount, coins);
    game.store(save::secret7983.key, extendKey);
    game.enterEmptyRoom();
    game.create(menu);
    game.run();
    // Taken after one step, so that a later difference comes from the press alone.
    const Point before = game.placeOf("CONTINUE");
    game.press(MenuGame::kSwitch);
    EXPECT_EQ(game.placeOf("CONTINUE") != before, slides);
    EXPECT_EQ(game.exists(oWhiteOut), fades);
  }
}

TEST_F(LegacyTitleTest, TheEndingAddsCreditsAndTakesTheSwitchAway) {
  store(save::unlockedcoincount, 1);
  store(save::secret1);
  store(save::gemgame);
  show(Kind::oTitleScreenObject_old);
  // Must change nothing: the choices that follow count on the menu still being in place.
  press(kSwitch);
  choose(-2);
  press(kKablume);
  EXPECT_EQ(placeOf(">                  <").y, 184);
  choose(-1);
  EXPECT_TRUE(isIn(Room::rGameEndingRoom));
}

TEST_F(LegacyTitleTest, F8StartsAStageEvenBehindABindingScreen) {
  show(Kind::object214);
  choose(-2);
  EXPECT_TRUE(shows("1.3"));
  press(key::f(8));
  EXPECT_EQ(global.level, 0);

  show(Kind::oTitleScreenObject_old);
  choose(-2);
  // Opens a binding screen over the menu; F8 has to get past it.
  choose(6);
  press(key::f(8));
  EXPECT_TRUE(isIn(Room::rChangeRoom));
  EXPECT_EQ(global.gamemode, GameMode::extend);
  EXPECT_EQ(global.gamegraphics, Graphics::bit16);
}

}  // namespace
}  // namespace kablumers
