/*
 * Opens older shop, stage select and button setup screens in a MenuGame, works them with presses,
 * and checks the texts and places shown, the globals set and the values saved. A test stores its
 * save values or sets its globals before show(), because the screen is to meet them as it opens.
 */
#include <gtest/gtest.h>

#include "foundation/expert_targets.h"
#include "legacy/progress_counter.h"
#include "support/menu_game.h"

namespace kablumers {
namespace {

class LegacyScreenTest : public testing::Test, public MenuGame {
 protected:
  // Holds the buttons together for one step, then lets go for four with the joystick still
  // connected, so that the next offer is a new press. Button numbers count from 1 and bits from 0,
  // so button 7 sets bit 6.
  void offerJoystick(std::initializer_list<int> numbers) {
    JoystickState state{.connected = true};
    for (const int number : numbers) state.buttons.set(number - 1);
    hands.setJoystick(state);
    run();
    hands.setJoystick({.connected = true});
    run(4);
  }
};

TEST(LegacyShops, EachHasItsOwnStockAndLayout) {
  const struct {
    Kind shop;
    // A y of -1 stands for a row that the shop does not show.
    int winterY, portY, lastCursorY;
    const char* total;
  } cases[]{{Kind::object167, -1, 198, 218, "0/10"},
            {Kind::oSpecialObjectWatchYourselfCounselor, 118, 198, 218, "0/10"},
            {Kind::oSpecialObjectPreFuckery, 130, -1, 202, "0/9"}};
  for (const auto& [shop, winterY, portY, lastCursorY, total] : cases) {
    SCOPED_TRACE(testContent().objects[shop].name);
    MenuGame game;
    game.global.language = Language::japanese;
    game.global.gamegraphics = Graphics::nsx;
    // The stored secrets and the chosen graphics must leave no trace on these screens: no NSX row
    // and no check mark.
    game.store(save::secret2);
    game.store(save::secret36);
    game.show(shop);
    // One press up from the first row wraps to the last, which gives lastCursorY.
    game.press(key::up);
    EXPECT_EQ(game.placeOf("WINTER").y, winterY);
    EXPECT_EQ(game.placeOf("PORT").y, portY);
    EXPECT_EQ(game.placeOf(">").y, lastCursorY);
    EXPECT_TRUE(game.shows(std::string("COINS UNLOCKED:#") + total));
    EXPECT_FALSE(game.shows("NSX") || game.shows("sNSXGraphics") || game.shows("sCheckMark"));
  }
}

TEST_F(LegacyScreenTest, WinterOnceCostTwoCoins) {
  store(save::coincount, 1);
  show(Kind::oSpecialObjectPreFuckery);
  // The one stored coin is not enough here, while the same row of the next shop accepts it.
  choose(3);
  EXPECT_EQ(global.gamegraphics, Graphics::normal);
  show(Kind::oSpecialObjectWatchYourselfCounselor);
  choose(3);
  EXPECT_EQ(global.gamegraphics, Graphics::winter);
}

TEST_F(LegacyScreenTest, TheTextGridStartsOnStageOneAndKeepsTheGameMode) {
  // The grid must ignore this choice and open on stage 1, whose par is shown.
  global.graveselect = 9;
  global.gamemode = GameMode::gem;
  show(Kind::oLevelSelectBackup);
  EXPECT_TRUE(shows("PAR:    " + std::to_string(*expertTarget(GameMode::gem, 1))));
  press(key::down);
  // Down leads from stage 1 to 6, so a row holds five stages.
  EXPECT_TRUE(shows("STAGE 6##LOCKED"));
  EXPECT_EQ(first(Kind::oLevelSelectBackup)->y(), 32);
  choose(-1);
  EXPECT_TRUE(isIn(Room::rChangeRoom));
  EXPECT_EQ(global.gamemode, GameMode::gem);
}

TEST_F(LegacyScreenTest, TheProgressCounterGivesBackItsStageUnlessTamperedWith) {
  IniFile file = openSave();
  EXPECT_EQ(readProgressCounter(file), 1);
  for (const int stage : {2, 41, 80}) {
    writeProgressCounter(file, stage, random);
    EXPECT_EQ(readProgressCounter(file), stage);
  }
  // A stored value changed by hand no longer passes as a counter, and the reader falls back to 1,
  // as it does for an empty save.
  file.write({save::kAchievements, "tracking"}, 5);
  EXPECT_EQ(readProgressCounter(file), 1);
}

TEST_F(LegacyScreenTest, ThePracticePickerWrapsAtTheFurthestStageCleared) {
  {
    // The block ends the file object's life before show() runs.
    IniFile file = openSave();
    writeProgressCounter(file, 12, random);
  }
  // The picker opens on 1 despite this value, and its range ends at the counter's 12.
  global.levelset = 13;
  show(Kind::oLevelSelectObject);
  EXPECT_TRUE(shows("1"));
  pressAll({key::left, key::up, key::left, key::down, kJump});
  EXPECT_TRUE(isIn(Room::rChangeRoom));
  EXPECT_EQ(global.gamemode, GameMode::practice);
  EXPECT_EQ(global.level, 12);
}

TEST_F(LegacyScreenTest, TheHoldToSetJoystickTakesTheHighestFreeButton) {
  show(Kind::oCorvanaJoystickSetup);
  offerJoystick({3, 7});
  // Button 7 went to JUMP in the first offer, as the higher of the two. Offered again it is
  // refused, so the screen still asks for KABLUME.
  offerJoystick({7});
  EXPECT_TRUE(shows("###KABLUME"));
  // Eight free buttons for the eight actions left; d comes last and gets 18.
  for (int number = 11; number <= 18; ++number) offerJoystick({number});
  EXPECT_EQ(stored(save::joystickKey(Button::x)), 7);
  EXPECT_EQ(stored(save::joystickKey(Button::d)), 18);
  EXPECT_EQ(stored(save::joystickKey(Button::shift)), 108);
}

TEST_F(LegacyScreenTest, TheHoldToSetKeyboardKeepsItsOddTextsAndRefusals) {
  global.language = Language::japanese;
  show(Kind::oCorvanaKeyboardSetup);
  EXPECT_TRUE(shows("###JUMP"));
  for (const char code : std::string("QWERTYU")) offer(code);
  offer(key::control);
  offer('V');
  // The text is matched letter for letter, double W included.
  EXPECT_TRUE(shows("###SWITCH FORWWARD"));
  EXPECT_TRUE(shows("######(DEFAULT: D)"));
}

}  // namespace
}  // namespace kablumers
