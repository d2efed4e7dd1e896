/*
 * Does the start-up work once, on creation, then counts steps while the logo fades in and out. The
 * title screen follows at the last step, or sooner if a pointer is held.
 */
#include "foundation/startup/phone_startup.h"

#include "foundation/input_reader.h"
#include "foundation/save/settings.h"
#include "foundation/startup/start_run.h"

namespace kablumers {
namespace {

constexpr double kFadeSteps = 20;
constexpr int kFadedOutAt = 83;
constexpr int kLastStep = 88;

}  // namespace

void PhoneStartup::create() {
  global().debugpocket = false;
  global().dofade = true;
  global().device = {};
  // Loaded here because startRun does not load the orientation.
  setting::orientation.load(game());
  startRun(game(), /*assumedVersion=*/1);
  maskedInput(game());  // For its effect on the globals: the logo reads no buttons.
  game().playEffect(Effect::sndLogoMusic);
  game().display.systemBarsHidden = true;

  setPicture("sSetupLogo");
  setMask(Box::at({}, kWindow));
}

void PhoneStartup::inputEvents() {
  if (pointerHeld()) game().goTo(Room::rNewTitleScreen);
}

void PhoneStartup::step() {
  if (++steps_ >= kLastStep) game().goTo(Room::rNewTitleScreen);
}

void PhoneStartup::draw(Canvas& canvas) {
  // Rises to full strength, then falls: 0.5 at step 10, above 1 mid-way, 0.5 again at step 73.
  const double alpha = std::min(steps_, kFadedOutAt - steps_) / kFadeSteps;
  canvas.sprite(*picture(), {}, {.frame = frame, .alpha = alpha});
}

}  // namespace kablumers
