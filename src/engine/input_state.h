#pragma once

#include <vector>

#include "engine/input_snapshot.h"

namespace kablumers {

/// A rectangle of the canvas that holds a key down while it is touched.
struct TouchKey {
  Box area;
  int code = 0;
};

/// The devices as instances see them: this step's snapshot against the last, with the touch keys.
class InputState {
 public:
  /// Any number may be asked for; one that is no key's code is never held.
  bool keyHeld(int code) const { return isIn(now_.keys, code); }
  bool keyPressed(int code) const { return keyHeld(code) && !isIn(before_.keys, code); }
  bool keyReleased(int code) const { return !keyHeld(code) && isIn(before_.keys, code); }

  bool mouseHeld(MouseButton button = MouseButton::left) const { return isDown(now_, button); }
  bool mousePressed(MouseButton button = MouseButton::left) const {
    return mouseHeld(button) && !isDown(before_, button);
  }
  bool mouseReleased(MouseButton button = MouseButton::left) const {
    return !mouseHeld(button) && isDown(before_, button);
  }
  /// In canvas pixels; World::pointer() gives the place in the room.
  Point pointerOnCanvas() const { return now_.pointer; }

  const std::array<PadState, pad::kSlots>& pads() const { return now_.pads; }
  const JoystickState& joystick() const { return now_.joystick; }

  /// The key lasts until the room ends.
  void addTouchKey(const TouchKey& touchKey) { touchKeys_.push_back(touchKey); }
  void removeTouchKeys() { touchKeys_.clear(); }

  /// Begins a step.
  void latch(const InputSnapshot& snapshot);

 private:
  static bool isIn(const KeySet& keys, int code) {
    return code >= 0 && code < key::kLimit && keys[code];
  }
  static bool isDown(const InputSnapshot& snapshot, MouseButton button) {
    return button == MouseButton::left ? !snapshot.touches.empty() : snapshot.rightButton;
  }

  InputSnapshot now_;
  InputSnapshot before_;
  std::vector<TouchKey> touchKeys_;
};

}  // namespace kablumers
