#pragma once

#include <cstdint>
#include <vector>

#include "engine/input_snapshot.h"

namespace kablumers {

/// Gathers device events into one snapshot a step. Whatever goes down and up again between two
/// steps is held in the next snapshot, so that no tap is lost even in slow motion.
class InputLatch {
 public:
  /// Tells fingers apart; the mouse's left button is one more finger.
  using FingerId = std::int64_t;

  void setKey(int code, bool down);
  void setRightButton(bool down);
  void setPad(int slot, const PadState& state);
  void setJoystick(const JoystickState& state);

  /// Moves the pointer without touching.
  void hover(Point at);
  /// Puts a finger down, or moves one that is down.
  void touch(FingerId finger, Point at);
  void lift(FingerId finger);

  /// Lets go of every key, finger and mouse button.
  void releaseAll();

  InputSnapshot take();

 private:
  struct Finger {
    FingerId id = 0;
    Point at;
    bool seen = false;
    bool lifted = false;
  };
  Finger* findFinger(FingerId finger);

  InputSnapshot now_;
  InputSnapshot sinceLastStep_;  ///< The buttons that have gone down.
  std::vector<Finger> fingers_;
};

}  // namespace kablumers
