/*
 * Keeps the present state of the devices in now_ and the buttons that went down since the last
 * step in sinceLastStep_; take() joins the two and empties the second. Each setter compares with
 * now_ before overwriting it, or no press would be noticed.
 */
#include "engine/input_latch.h"

namespace kablumers {

void InputLatch::setKey(int code, bool down) {
  if (code < 0 || code >= key::kLimit) return;
  if (down && !now_.keys[code]) sinceLastStep_.keys.set(code);
  now_.keys[code] = down;
}

void InputLatch::setRightButton(bool down) {
  sinceLastStep_.rightButton |= down && !now_.rightButton;
  now_.rightButton = down;
}

void InputLatch::setPad(int slot, const PadState& state) {
  // With 01 held and 11 reported, 11 & ~01 leaves 10, the button newly down.
  sinceLastStep_.pads.at(slot).buttons |= state.buttons & ~now_.pads.at(slot).buttons;
  now_.pads.at(slot) = state;
}

void InputLatch::setJoystick(const JoystickState& state) {
  sinceLastStep_.joystick.buttons |= state.buttons & ~now_.joystick.buttons;
  now_.joystick = state;
}

InputLatch::Finger* InputLatch::findFinger(FingerId finger) {
  const auto found = std::ranges::find(fingers_, finger, &Finger::id);
  return found == fingers_.end() ? nullptr : &*found;
}

void InputLatch::hover(Point at) { now_.pointer = at; }

void InputLatch::touch(FingerId finger, Point at) {
  Finger* down = findFinger(finger);
  if (!down) down = &fingers_.emplace_back(Finger{.id = finger});
  down->at = at;
  down->lifted = false;
  // The pointer stays with the finger that has been down longest, whichever one moved.
  now_.pointer = fingers_.front().at;
}

void InputLatch::lift(FingerId finger) {
  if (Finger* down = findFinger(finger)) down->lifted = true;
}

void InputLatch::releaseAll() {
  now_.keys.reset();
  now_.rightButton = false;
  // Only marked, so that a finger not yet seen still reaches the next snapshot.
  for (Finger& finger : fingers_) finger.lifted = true;
}

InputSnapshot InputLatch::take() {
  InputSnapshot snapshot = now_;
  snapshot.keys |= sinceLastStep_.keys;
  snapshot.rightButton |= sinceLastStep_.rightButton;
  snapshot.joystick.buttons |= sinceLastStep_.joystick.buttons;
  for (int slot = 0; slot < pad::kSlots; ++slot) {
    snapshot.pads[slot].buttons |= sinceLastStep_.pads[slot].buttons;
  }
  sinceLastStep_ = {};

  // A finger lifted before any step saw it survives this pass, is reported once below, and goes in
  // the second pass.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted && finger.seen; });
  for (Finger& finger : fingers_) {
    snapshot.touches.push_back(finger.at);
    finger.seen = true;
  }
  if (!fingers_.empty()) snapshot.pointer = fingers_.front().at;
  std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });
  return snapshot;
}

}  // namespace kablumers
