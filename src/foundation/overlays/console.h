#pragma once

#include <string_view>

#include "foundation/object.h"

namespace kablumers {

/// The console's direction pad shows one direction at most, the first of these that is held.
constexpr std::string_view directionPadPicture(bool left, bool right, bool up, bool down) {
  if (left) return "sCyanLeftPad";
  if (right) return "sCyanRightPad";
  if (up) return "sCyanUpPad";
  return down ? "sCyanDownPad" : "sCyanDpadNeutral";
}

/// oConsole: the console as a thing in a room, from before it became an overlay.
class Console : public Object {
 public:
  void create() override { setPicture("sBlueQuiboLite"); }

  void draw(Canvas& canvas) override {
    Object::draw(canvas);
    const DeviceFlags& held = global().device;
    canvas.sprite(directionPadPicture(held.left, held.right, held.up, held.down), position());
  }
};

}  // namespace kablumers
