/*
 * Visits the graphics shop with prepared coins, secrets and owned modes, and checks the cursor,
 * the purchases and the saved mode. choose counts rows from where the cursor stands, so the order
 * of the calls matters.
 */
#include <gtest/gtest.h>

#include "foundation/save/settings.h"
#include "support/menu_game.h"

namespace kablumers {
namespace {

class KeyboardShopTest : public testing::Test, public MenuGame {
 protected:
  std::string savedMode() { return storedWord(setting::gamegraphics.key); }
};

TEST_F(KeyboardShopTest, TheCursorVisitsOnlyWhatIsOffered) {
  store(save::secret36);
  store(save::secret28.key, 1);
  visit(Room::sGraphicsSelect);
  // EGA comes last because the cursor wraps round from RETURN TO TITLE to the top.
  for (const char* row : {"CGA", "VGA", "NSX", "RETURN TO TITLE", "EGA"}) {
    press(key::down);
    EXPECT_EQ(placeOf(">").y, placeOf(row).y) << row;
  }
  EXPECT_FALSE(shows("GRASS") || shows("WINTER"));
  hold({key::up, key::down}, 1);
  EXPECT_EQ(placeOf(">").y, 240);
  const auto coinFrame = [&] { return std::get<SpriteShape>(drawn("sRedCoinBig")->shape).frame; };
  const int before = coinFrame();
  // The modulo covers the step from the last of the twelve frames back to the first.
  run();
  EXPECT_EQ(coinFrame(), (before + 1) % 12) << "the big coin stands still";
}

TEST_F(KeyboardShopTest, OneCoinBuysCgaButNotVga) {
  store(save::coincount, 1);
  visit(Room::sGraphicsSelect);
  choose(2);
  EXPECT_TRUE(isPlaying(Effect::sndBreak));
  // A refused purchase leaves the mode unchanged, and the coin is still there to pay for CGA.
  EXPECT_EQ(global.gamegraphics, Graphics::normal);

  choose(-1);
  EXPECT_TRUE(isPlaying(Effect::sndCoin));
  EXPECT_EQ(savedMode(), "cga");
  EXPECT_EQ(stored(save::owned(Graphics::cga)), 1);
  EXPECT_EQ(placeOf("sCheckMark"), (Point{128, 64}));
  EXPECT_TRUE(shows("COINS HELD:#0") && shows("WINTER"));
}

TEST_F(KeyboardShopTest, AnOwnedModeIsSavedOnLeaving) {
  store(save::owned(Graphics::bit16), 1);
  visit(Room::sGraphicsSelect);
  choose(0);
  choose(2);
  EXPECT_EQ(global.gamegraphics, Graphics::bit16);
  // The chosen mode applies at once, but the save keeps the old one until the screen is left.
  EXPECT_EQ(savedMode(), "normal");
  press(kKablume);
  EXPECT_EQ(savedMode(), "16bit");
  EXPECT_TRUE(isIn(Room::rTitleScreen));
}

}  // namespace
}  // namespace kablumers
