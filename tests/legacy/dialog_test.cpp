/*
 * Runs a DialogController inside a game and checks the text it draws, when it turns a page or
 * closes, and where its box stands. A test calls begin() and then advances the game by counted
 * steps, so the expected texts depend on the exact number of steps.
 */
#include <gtest/gtest.h>

#include "legacy/dialog/dialog_controller.h"
#include "legacy/dialog/pages.h"
#include "legacy/floor_game.h"

namespace kablumers {
namespace {

class Dialog : public testing::Test {
 protected:
  std::string typed() const { return game.texts().at(0); }

  FloorGame game;
  Instance& speaker = game.create(Kind::oRealPlayer, {4, FloorGame::kStanding});
  DialogController& dialog = game.create<DialogController>(Kind::oDialogController);
};

TEST_F(Dialog, DownCompletesAPageAndOnlyALaterPressTurnsIt) {
  dialog.begin(10001, speaker, 16);
  game.run(2);
  EXPECT_EQ(typed(), scr_d10001[0].substr(0, 3));
  game.press('C');
  EXPECT_EQ(typed(), scr_d10001[0].substr(0, 6));

  game.press(key::down);
  game.press('C');
  EXPECT_EQ(typed(), scr_d10001[0]) << "the second press came too soon";
  game.hold({'C'}, 1);
  // The whole second page stands one step after these 49 and not before.
  game.run(49);
  EXPECT_NE(typed(), scr_d10001[1]);
  game.run();
  EXPECT_EQ(typed(), scr_d10001[1]);
}

TEST_F(Dialog, ClosesAfterItsLastPageOrWhenTheKitPlayerIsOutOfRange) {
  dialog.begin(10002, speaker, 16);
  game.hold({'V'}, 2);
  game.press('C');
  EXPECT_FALSE(dialog.running());

  dialog.begin(10003, speaker, 16);
  Instance& listener = game.create(Kind::oPlayer, {464, 100});
  game.run();
  EXPECT_TRUE(dialog.running());
  // With the speaker at x 4, a listener at x 464 keeps the dialog open; one kRight further ends
  // it.
  listener.moveBy(kRight);
  game.run();
  EXPECT_FALSE(dialog.running());
}

TEST_F(Dialog, TheBoxKeepsInsideTheView) {
  Instance& sign = game.create(Kind::oStar);
  dialog.begin(10002, sign, 16);
  // The text starts 6 pixels inside the box: corner (10, 30) puts it at (16, 36).
  for (const auto& [place, corner] : {std::pair<Point, Point>{{4, 120}, {10, 30}},
                                      {{200, 20}, {10, 48}},
                                      {{28, 230}, {18, 144}}}) {
    sign.moveTo(place);
    game.run();
    EXPECT_EQ(game.drawn(typed())->at, (corner + Point{6, 6}));
  }
}

}  // namespace
}  // namespace kablumers
