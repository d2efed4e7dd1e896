/*
 * Runs a yard step by step and compares the marker oIndicator with the left edge of the view,
 * while keys or touches move either of them. The Camera fixture gives its tests a room 1000 px
 * wide, so that the view has space to travel. The last test looks at how held keys are drawn
 * instead.
 */
#include "play/touch_layout.h"
#include "yard.h"

namespace kablumers {
namespace {

using enum Kind;
using enum CreatureColour;

class Camera : public testing::Test {
 protected:
  Camera() { yard.play({1}); }

  int viewLeft() { return yard.playView().region.left; }
  const Instance& marker() const { return *yard.first(oIndicator); }

  Yard yard{{1000, 240}};
};

TEST_F(Camera, TheMarkerShowsFor60StepsAndKeepsTheCreatureInTheMiddle) {
  EXPECT_EQ(yard.stepsUntil([&] { return !marker().visible; }), 60);
  yard.hold({key::right}, 60);
  EXPECT_EQ(viewLeft(), yard.first(oRealPlayer)->x() - 160);
}

TEST_F(Camera, APanRunsAheadOfTheViewWhileTheCreatureStandsStill) {
  yard.down(kPanKey);
  yard.down(key::right);
  // The marker gains 16 px a step, the view only 8. With the marker at 176 a centred view would
  // start at 176 - 160 = 16, but it has got no further than 8.
  for (const int x : {144, 160, 176}) {
    yard.run();
    EXPECT_EQ(marker().x(), x);
  }
  EXPECT_EQ(viewLeft(), 8);
  EXPECT_FALSE(marker().visible);
  yard.run(100);
  EXPECT_EQ(marker().position(), (Point{856, 136}));
  // The end of the room stops the view at 1000 - 320 = 680, although 856 - 160 would be 696.
  EXPECT_EQ(viewLeft(), 680);

  yard.up(kPanKey);
  yard.run(10);
  EXPECT_EQ(viewLeft(), 600);
  EXPECT_EQ(yard.positionsOf(oRealPlayer), Points{Yard::startOf(red)});
}

TEST_F(Camera, ATouchOnTheStageDragsTheViewButOneOnTheConsoleDoesNot) {
  yard.hands.touch(0, {600, 580});
  yard.run(5);
  EXPECT_EQ(viewLeft(), 0);
  EXPECT_TRUE(marker().visible);

  yard.hands.touch(0, kConsoleScreen.corner() + Point{600, 240});
  yard.run(5);
  // Five steps at 8 px each.
  EXPECT_EQ(viewLeft(), 40);
  EXPECT_FALSE(marker().visible);

  yard.hands.lift(0);
  EXPECT_EQ(yard.stepsUntil([&] { return viewLeft() == 0; }), 5);
}

TEST_F(Camera, TheCinemaCameraHoldsStillBetweenTwoPressesOf8) {
  const Instance& camera = yard.create(oIndicator2);
  yard.run();
  yard.press('8');
  yard.hold({key::right}, 10);
  yard.run(3);
  EXPECT_EQ(camera.position(), Yard::startOf(red));
  yard.press('8');
  EXPECT_EQ(camera.position(), marker().position());
}

TEST_F(Camera, TheConsoleShowsTheKeysThatAreHeld) {
  yard.hands.touch(0, {140, 815});  // Where the left and up keys overlap.
  yard.down(touchCode::jump);
  yard.run();
  EXPECT_TRUE(yard.devices.keyHeld(touchCode::up));
  EXPECT_TRUE(yard.drawn("sCyanLeftPad"));
  EXPECT_EQ(yard.drawn("sCyanJumpButton")->at, (Point{0, 2}));
  EXPECT_EQ(yard.drawn("sCyanBlockButton")->at, Point());
}

}  // namespace
}  // namespace kablumers
