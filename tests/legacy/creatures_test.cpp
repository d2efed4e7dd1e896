/*
 * Checks leftover figures and effects on a plain floor: copies of the blue creature with rules of
 * their own, a mirror figure, cinema figures and objects that last a set time. Each case builds a
 * new FloorGame, creates what it needs at standing height and runs a counted number of steps.
 * Where a copy differs from the ordinary creature, exact positions, successors or picture names
 * show it.
 */
#include <gtest/gtest.h>

#include "foundation/input_reader.h"
#include "legacy/floor_game.h"

namespace kablumers {
namespace {

using enum Kind;

// Standing height puts a figure on the floor from the start, so a changed position comes from the
// input and not from a fall.
constexpr Point kStart{100, FloorGame::kStanding};

TEST(KeypadBlue, IsPushedThroughWallsByTheKeypadAndIgnoresTheArrows) {
  FloorGame game;
  game.raiseWall(112);
  const Instance& blue = game.create(oBluePlayerFucked, kStart);
  game.hold({key::left}, 12);
  EXPECT_EQ(blue.position(), kStart);
  game.hold({touchCode::right}, 40);
  // 100 + 40 + 1 = 141 lies beyond the wall at 112, so the wall did not stop it.
  EXPECT_EQ(blue.x(), kStart.x + 40 + 1) << "the press adds one step of walking";
}

TEST(BlueCopies, SwitchInTheirOwnOrders) {
  struct Case {
    Kind copy;
    int code;
    Kind successor;
  };
  for (const auto [copy, code, successor] :
       {Case{oBluePlayerFucked, touchCode::switchBackward, oDeepBluePlayer},
        Case{oBluePlayerFucked, touchCode::switchForward, oPinkPlayer},
        Case{object136, touchCode::switchForward, oRealPlayer},
        Case{object136, touchCode::switchBackward, oRealPlayer}}) {
    FloorGame game;
    game.create(copy, kStart);
    // All three other creatures wait at x 220, 240 and 260, so the order of switching alone
    // decides which one takes over.
    for (int x = 200; const Kind waiting : {oRedDummy, oPinkDummy, oDeepBlueDummy}) {
      game.create(waiting, {x += 20, kStart.y});
    }
    game.run();
    game.press(code);
    game.run();
    EXPECT_TRUE(game.exists(successor) && game.exists(oBlueDummy) && !game.exists(copy)) << code;
  }
}

TEST(EarlyBlue, ActsInView0AndBlocksEvenAfterAClear) {
  FloorGame game;
  const Instance& blue = game.create(object136, kStart);
  // The view is moved far from the figure, and the arrow key must then have no effect.
  game.frameView().moveTo({-752, -1312});
  game.hold({key::right}, 5);
  EXPECT_EQ(blue.position(), kStart);

  game.frameView().moveTo({});
  // With the stage already cleared, C still has to make a block.
  game.create(oWinObject);
  game.press('C');
  EXPECT_TRUE(game.exists(oBlueBlock));
}

TEST(EarlyBlue, CatchesALipAfterALongHopHoweverSlowlyItFalls) {
  for (const auto& [kind, caught] : {std::pair{object136, true}, {oBluePlayer, false}}) {
    FloorGame game;
    // A ledge 3 px above its feet as a jump turns.
    for (int x = 106; x < 200; x += 16) game.create(oBigSteelBlock, {x, FloorGame::kFloor - 38});
    // This block closes the space below the ledge. The wall begins 6 px to the right of the
    // figure, so x can grow only if it gets onto the ledge. The ordinary oBluePlayer is the
    // counterpart that fails.
    game.create(oBigSteelBlock, {106, FloorGame::kFloor - 22});
    const Instance& blue = game.create(kind, kStart);
    game.run();
    game.hold({key::right, 'X'}, 20);
    EXPECT_EQ(blue.x() > kStart.x, caught) << blue.name();
  }
}

TEST(EarlyBlue, KnowsFiveLooksAndNeverIdles) {
  FloorGame game;
  const Instance& blue = game.create(object136, kStart);
  // Time enough for an idle picture to appear if there were one.
  game.run(280);
  EXPECT_EQ(blue.pictureName(), "sBluePlayerStillRight");
  // Winter has no picture of its own here and shows the Neon one as well.
  for (const Graphics mode : {Graphics::neon, Graphics::winter}) {
    game.global.gamegraphics = mode;
    game.run();
    EXPECT_EQ(blue.pictureName(), "sBluePlayerStillRightNeon");
  }
}

TEST(MirrorFigure, TakesTheWaitingPlaceAndTheActivePictureAndBlinks) {
  FloorGame game;
  game.create(oBluePlayer, kStart);
  game.create(oBlueDummy, {40, kStart.y});
  const Instance& figure = game.create(oWhitePlayer);
  int shown = 0;
  for (int step = 0; step < 10; ++step) {
    game.run();
    shown += game.drawn("sWhitePlayerStillLeft") != nullptr;
  }
  // It is hidden in two of the ten steps, which is the blinking.
  EXPECT_EQ(shown, 8);
  // The place mirrors the waiting dummy, not the active creature: 320 - 40 = 280. The picture
  // likewise faces left for a creature that faces right.
  EXPECT_EQ(figure.position(), (Point{280, kStart.y}));
}

TEST(CinemaFigure, AtAWallTheBlueOnesRestAndTheOthersBlast) {
  FloorGame game;
  game.raiseWall(200);
  int blue = 0;
  // The colour differs from figure to figure, so the blue ones are counted by their picture. With
  // 32 figures the check that there is at least one should hold.
  for (int figure = 0; figure < 32; ++figure) {
    blue += game.create(oGreenDummyJump, {20, 100}).pictureName() == "sBluePlayerJumpRight16";
  }
  ASSERT_GT(blue, 0);
  game.run(120);
  EXPECT_EQ(game.count(oGreenDummyJump), blue);
  for (const Instance* figure : game.all(oGreenDummyJump)) {
    // Each has dropped from y 100 to the floor and rests 6 px before the wall at 200.
    EXPECT_EQ(figure->position(), (Point{194, FloorGame::kStanding}));
    EXPECT_EQ(figure->pictureName(), "sBluePlayerStillRight16");
  }
}

TEST(Leftovers, LastAsLongAsTheyShould) {
  for (const auto& [kind, steps] : {std::pair{oPauseFlash, 2},
                                    {oFistCheck, 2},
                                    {oRealPlayerEmbryo, 10},
                                    {oBlackIris, 24},
                                    {oTitleScreenArrowLeft, 145}}) {
    FloorGame game;
    game.create(kind, kStart);
    // One step short of the limit the object must still exist, and the next step must remove it,
    // so a lifetime that is off by one either way fails.
    game.run(steps - 1);
    EXPECT_TRUE(game.exists(kind)) << steps;
    game.run();
    EXPECT_FALSE(game.exists(kind)) << steps;
    // Only the embryo leaves a player behind; the other kinds must vanish without one.
    EXPECT_EQ(game.exists(oRealPlayer), kind == oRealPlayerEmbryo);
  }
}

}  // namespace
}  // namespace kablumers
