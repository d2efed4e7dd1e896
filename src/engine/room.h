#pragma once

#include <functional>
#include <string>

#include "engine/colour.h"
#include "engine/view.h"

namespace kablumers {

class World;

struct RoomSetup {
  std::string name;
  Size size;
  Size canvas;
  Views views;
  Colour backgroundColour = kBlack;
  std::string background;  ///< A picture, repeated over the room; empty for none.
  /// Creates the placed instances and then runs the room's own code.
  std::function<void(World&)> start;
  /// For a room that is read only when it is entered: gives all of it, and then the rest of this
  /// setup counts for nothing but its name. Throws std::runtime_error for a room that cannot be
  /// read.
  std::function<RoomSetup()> read;

  RoomSetup whole() const { return read ? read() : *this; }

  /// A room whose view 0 shows its top-left corner, unscaled, over the whole canvas.
  static RoomSetup plain(std::string_view name, Size size, Size canvas) {
    const Box whole = Box::at({}, canvas);
    return {.name = std::string(name),
            .size = size,
            .canvas = canvas,
            .views = {View{.region = whole, .port = whole, .visible = true},
                      View{.region = whole, .port = whole}}};
  }
};

}  // namespace kablumers
