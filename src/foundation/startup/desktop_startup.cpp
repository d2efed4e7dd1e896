/*
 * Starts the run, shows the logo, and leaves for the next room when the timer runs out or the
 * player confirms or presses space.
 */
#include "foundation/startup/desktop_startup.h"

#include "foundation/startup/start_run.h"

namespace kablumers {

void DesktopStartup::create() {
  startRun(game(), /*assumedVersion=*/1.4);
  input_ = maskedInput(game());
  setPicture("sDesktopLogo");
  if (global().language == Language::notset) game().goTo(Room::rLanguageSet);
}

void DesktopStartup::step() {
  constexpr int kLastFrame = 9;
  if (frame >= kLastFrame) animationSpeed = 0;
  scrMasterControlScript(game(), input_);
  if (--timer_ < 0 || input_.confirmed() || input_.space.press) game().goTo(nextRoom());
}

Room DesktopStartup::nextRoom() const {
  if (global().language == Language::notset) return Room::rLanguageSet;
  // Either flag is enough: an opened gem mode leads to the award room even without a new coin.
  return global().newcoinset || global().accessgems ? Room::rNewCoinAward : Room::rTitleScreen;
}

}  // namespace kablumers
