#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/geometry.h"
#include "engine/input_codes.h"

namespace kablumers {

using KeySet = std::bitset<key::kLimit>;

/// A stick's two axes, from -1 to 1; negative is left and up.
struct Stick {
  double x = 0;
  double y = 0;

  /// Whether it is pushed at least half way in one of the four directions.
  bool pushed(Point way) const { return x * way.x + y * way.y >= 0.5; }
};

struct PadState {
  bool connected = false;
  std::bitset<pad::kButtonCount> buttons;  ///< Bit 0 is pad::face1.
  Stick stick;

  /// Any number may be asked for; one that is no button's code is never held.
  bool held(int code) const {
    return code >= pad::face1 && code <= pad::right && buttons[code - pad::face1];
  }
};

/// Joystick 1 of the old interface, which knows buttons by number and has a point-of-view hat.
struct JoystickState {
  static constexpr int kButtonCount = 32;
  static constexpr int kCentred = -1;

  bool connected = false;
  std::bitset<kButtonCount> buttons;  ///< Bit 0 is button 1.
  Stick stick;
  int hat = kCentred;  ///< Degrees clockwise from straight up.
  Stick secondStick;   ///< Joystick 2's, of which nothing else is read.

  bool held(int number) const {
    return number >= 1 && number <= kButtonCount && buttons[number - 1];
  }
};

enum class MouseButton { left, right };

/// All that the devices say in one step. Points are in canvas pixels.
struct InputSnapshot {
  KeySet keys;
  std::array<PadState, pad::kSlots> pads;
  JoystickState joystick;
  Point pointer;  ///< The mouse, or the first finger.
  /// Every finger on the screen, and the mouse while its left button is down. While there is any,
  /// the left mouse button counts as held.
  std::vector<Point> touches;
  bool rightButton = false;
};

}  // namespace kablumers
