/*
 * Counts down from launch() while the console slides up, rests, and then moves to the change room.
 */
#include "frontend/touch/launching_screen.h"

#include "foundation/music.h"

namespace kablumers {
namespace {

constexpr int kSlideSpeed = 40;
constexpr int kStepsAtRest = 8;

}  // namespace

void LaunchingScreen::create() {
  global().menulock = false;
  scrMusicKill(game());
}

void LaunchingScreen::launch() {
  global().menulock = true;
  going_ = true;
}

void LaunchingScreen::step() {
  // From 32, the timer reaches 0 after 32 steps and -9 on the 41st, which leaves the room.
  if (going_ && --goingtimer_ < -kStepsAtRest) game().goTo(Room::rChangeRoom);
}

void LaunchingScreen::drawOverlay(Canvas& canvas) {
  // Holding the timer at 0 keeps the console in place during the rest.
  if (going_) canvas.sprite("sBlueQuiboAllButton", {0, kSlideSpeed * std::max(goingtimer_, 0)});
}

}  // namespace kablumers
