/*
 * Taps the cells of the touch graphics shop and checks coins, offers, the mode in use and the
 * saved word. open stores the coins before it enters the room, and tap finds a cell through the
 * table of modes. Buying and selecting are separate taps: the first spends a coin, the next puts
 * the mode to use and saves it. The last test leaves the shop out and works with the switcher
 * object in an empty room.
 */
#include "foundation/save/settings.h"
#include "frontend/graphics_modes.h"
#include "support/touch_game.h"

namespace kablumers {
namespace {

class GraphicsShop : public testing::Test {
 protected:
  void open(int coins) {
    game.store(save::coincount, coins);
    game.store(save::unlockedcoincount, 3);
    game.enter(Room::rGraphicsSwitcherAndroid);
    game.run();
  }
  void tap(Graphics mode) { game.tap(graphicsMode(mode).cell); }
  int offered() { return game.count(Kind::oGraphicsIndivButton); }
  // "none" comes back while no mode has been saved, which tells that case from a saved normal
  // mode.
  std::string savedMode() { return game.openSave().text(setting::gamegraphics.key, "none"); }

  TouchGame game;
};

TEST_F(GraphicsShop, ATapBuysAndTheNextSelects) {
  open(1);
  EXPECT_EQ(offered(), 3);
  // With one coin this tap buys nothing: no coin sound, and the count stays at 1.
  tap(Graphics::bit16);
  EXPECT_FALSE(game.isPlaying(Effect::sndCoin));
  EXPECT_EQ(game.texts(), (std::vector<std::string>{"Have: 1", "Unlocked: 3/11"}));

  tap(Graphics::cga);
  EXPECT_TRUE(game.isPlaying(Effect::sndCoin));
  EXPECT_TRUE(game.drawn("Have: 0"));
  // The purchase brings further modes on offer, from three to six.
  EXPECT_EQ(offered(), 6);
  EXPECT_EQ(game.global.gamegraphics, Graphics::normal);
  EXPECT_EQ(savedMode(), "none");

  tap(Graphics::cga);
  EXPECT_EQ(game.global.gamegraphics, Graphics::cga);
  EXPECT_EQ(savedMode(), "cga");
}

TEST_F(GraphicsShop, OnlyItsOwnMarkerOffersASecretMode) {
  for (const auto& [marker, mode] : {std::pair{save::secret7983, "1bit"},
                                     {save::secret36, "nsx"},
                                     {save::secret28, "grass"},
                                     {save::secret773, "dungeon"}}) {
    game.store(marker);
    open(0);
    // The three usual offers and the one secret mode. With no coins left, a single tap already
    // selects and saves it.
    EXPECT_EQ(offered(), 4);
    tap(Word<Graphics>(mode));
    EXPECT_EQ(savedMode(), mode);
    // Writing 1 over the marker's own value makes it invalid, so the next pass again finds just
    // one secret mode.
    game.store(marker.key, 1);
  }
}

TEST_F(GraphicsShop, TenCoinsBuyEverything) {
  game.store(save::secret1);
  game.store(save::secret2);
  open(10);
  // The order of the table counts here, since buying one mode can bring others on offer. One tap
  // per row must use up all ten coins.
  for (const GraphicsMode& row : kGraphicsModes) tap(row.mode);
  EXPECT_EQ(game.stored(save::coincount), 0);
  for (const GraphicsMode& row : kGraphicsModes) {
    EXPECT_TRUE(row.owned(game.openSave())) << wordFor(row.mode);
  }
}

TEST_F(GraphicsShop, TheSwitcherUndoesAnUnsavedMode) {
  game.openSave().write(setting::gamegraphics.key, "neon");
  game.enterEmptyRoom();
  // The dungeon switch changes the mode in use but not the saved word, which is what the switcher
  // goes back to.
  game.create(Kind::oDungeonSwitch);
  EXPECT_EQ(game.global.gamegraphics, Graphics::dungeon);
  game.create(Kind::oGraphicsSwitcher);
  EXPECT_EQ(game.global.gamegraphics, Graphics::neon);
}

}  // namespace
}  // namespace kablumers
