/*
 * Creates messages, fades and scanlines in an empty room and checks how long and how strongly they
 * are drawn. Step counts within a test add up, since the game is never reset between checks.
 */
#include <gtest/gtest.h>

#include "foundation/overlays/fades.h"
#include "foundation/overlays/messages.h"
#include "foundation/save/settings.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

class Overlays : public testing::Test {
 protected:
  Overlays() { game.enterEmptyRoom(); }

  /// Of the one thing that is drawn after so many more steps.
  int opacityAfter(int steps) {
    game.run(steps);
    // Nothing drawn counts as 0, so an absent overlay and a fully transparent one look alike here.
    return game.drawList().room.empty() ? 0 : game.drawList().room.front().opacity;
  }

  TestGame game;
};

TEST_F(Overlays, MessagesShowForTheirSteps) {
  game.global.gamegraphics = Graphics::cgab;
  game.playView().moveTo({100, 50});
  game.create<StageMessage>(Kind::oNewMessenger).message = "LONG";
  game.create<MenuMessage>(Kind::oMessenger).message = "SHORT";
  game.run(36);
  ASSERT_TRUE(game.drawn("LONG") && game.drawn("SHORT"));
  // The message follows the view: 100 + 160 and 50 + 120 give the middle of a 320 by 240 view.
  EXPECT_EQ(game.drawn("LONG")->at, (Point{260, 170}));
  EXPECT_EQ(game.drawn("SHORT")->colour, Globals::cgagreen) << "the colour that was left behind";
  EXPECT_EQ(game.drawList().room.size(), 8U + 2U);
  game.run();
  EXPECT_FALSE(game.drawn("SHORT"));
  // SHORT shows through step 36 and is gone at 37. LONG is still there at 36 + 1 + 35 = 72 and
  // gone at 73.
  game.run(35);
  EXPECT_TRUE(game.drawn("LONG"));
  game.run();
  EXPECT_FALSE(game.drawn("LONG"));
}

TEST_F(Overlays, TheWhiteOutIsOpaqueTwoStepsBeforeItLeadsToTheExtendMode) {
  game.create(Kind::oWhiteOut);
  EXPECT_EQ(opacityAfter(4), 0);
  EXPECT_EQ(opacityAfter(19), 242);
  EXPECT_EQ(opacityAfter(1), 255);
  // Full white is reached at step 4 + 19 + 1 = 24, and the room changes at step 26.
  EXPECT_EQ(game.runUntilRoomChanges(), 2);
  EXPECT_TRUE(game.isIn(Room::rChangeRoom));
  EXPECT_EQ(game.global.gamemode, GameMode::extend);
}

TEST_F(Overlays, TheFadeInRunsOnce) {
  game.create(Kind::oFadeIn);
  EXPECT_EQ(opacityAfter(2), 255);
  EXPECT_EQ(opacityAfter(5), 128);
  game.run(5);
  EXPECT_TRUE(game.exists(Kind::oFadeIn));
  game.run();
  // The first fade ended on its thirteenth step. A second one removes itself as soon as it is
  // created.
  game.create(Kind::oFadeIn);
  EXPECT_FALSE(game.exists(Kind::oFadeIn));
}

TEST_F(Overlays, F10SwitchesAndSavesTheScanlines) {
  for (const std::string expected : {"On", "Off"}) {
    game.press(key::f(10));
    EXPECT_EQ(game.openSave().text(setting::scanlines.key, ""), expected);
    EXPECT_EQ(game.drawn("sScanlines") != nullptr, expected == "On");
  }
}

}  // namespace
}  // namespace kablumers
