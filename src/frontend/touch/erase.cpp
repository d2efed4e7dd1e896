/*
 * Erases the progress in three stages: the button opens a prompt, the prompt counts down and then
 * lays a confirmation over itself, and a press on that erases and leaves the room.
 */
#include "frontend/touch/erase.h"

namespace kablumers {
namespace {

constexpr int kSleepAfterPress = 300;

}  // namespace

void EraseButton::inputEvents() {
  if (!pointerPressed()) return;
  if (timer_ < 0 && !game().exists(Kind::oErasePrompt)) {
    game().create(Kind::oErasePrompt, {kWindow.width / 2, kWindow.height / 2});
  }
  // Runs for early presses too, so each one restarts the full 300 steps of sleep.
  timer_ = kSleepAfterPress;
}

// Stops at -1, the value that inputEvents takes as awake.
void EraseButton::step() {
  if (timer_ >= 0) --timer_;
}

void EraseConfirmation::inputEvents() {
  if (!pointerPressed()) return;
  IniFile file = game().openSave();
  save::eraseProgress(file);
  game().goTo(Room::rNewSetupRoom);
}

void EraseConfirmation::step() {
  if (killme) destroy();
}

void ErasePrompt::inputEvents() {
  if (!pointerPressed()) return;
  if (confirmation_) confirmation_->killme = true;
  destroy();
}

void ErasePrompt::step() {
  // Reaches 0 once, on the 45th step, and stays there, so only one confirmation is ever made.
  if (timer_ > 0 && --timer_ == 0) {
    confirmation_ = game().create<EraseConfirmation>(Kind::oErasePromptButton, position());
  }
}

}  // namespace kablumers
