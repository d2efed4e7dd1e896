/*
 * Touches the console at the middle of each button's picture and checks that the matching key is
 * held after one step, so the artwork and the touch areas cannot drift apart unnoticed.
 */
#include "foundation/input_reader.h"
#include "support/touch_game.h"

namespace kablumers {
namespace {

TEST(ConsolePictures, EachButtonLiesOverItsTouchKey) {
  for (const auto& [picture, code] : {std::pair{"sLShiftButton", touchCode::switchBackward},
                                      {"sRShiftButton", touchCode::switchForward},
                                      {"sCyanKablumeButton", touchCode::kablume},
                                      {"sCyanJumpButton", touchCode::jump},
                                      {"sCyanBlockButton", touchCode::block},
                                      {"sCyanSlowButton", touchCode::slow},
                                      {"sCyanStartButton", key::enter},
                                      {"sCyanRedoButton", key::f(5)}}) {
    TouchGame game;
    game.enter(Room::rChangeRoom);
    // The opaque bounds leave out the transparent margin, so the touch lands on the visible
    // button.
    game.hands.touch(0, middleOf(game.artwork().picture(picture).opaqueBounds()));
    game.run();
    EXPECT_TRUE(game.devices.keyHeld(code)) << picture;
  }
}

}  // namespace
}  // namespace kablumers
