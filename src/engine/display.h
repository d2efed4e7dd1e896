#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/palette.h"

namespace kablumers {

/// What the game asks of the window.
struct Display {
  /// The logical window. Ports, touch keys, the overlay and the pointer are measured in it, and it
  /// is fitted to the real window whatever the size of that.
  Size canvas;

  /// Set while the device is held sideways. The canvas is then shown turned a quarter clockwise,
  /// its bottom edge on the left. The port `stage` is lifted out of it and shown upright, magnified
  /// to fill `room`, the part of the canvas that the touch keys leave free.
  struct Sideways {
    Box stage;
    Box room;
    bool operator==(const Sideways&) const = default;
  };
  std::optional<Sideways> sideways;

  /// The real window's size; without one it is as large as suits the desktop.
  std::optional<Size> windowSize;
  bool fullScreen = false;
  bool systemBarsHidden = false;

  /// While set, every view shows the room in these colours alone; the overlay keeps its own.
  const Palette* palette = nullptr;

  /// The canvas as the player sees it, turned or not.
  Size shownSize() const;
  Box toShown(const Box& canvasBox) const;
  /// Where the player sees a view's port.
  Box shownPort(const Box& port) const;
  Point toCanvas(Point shownPoint) const;
  /// The point of the views' ports that shows at a point of the canvas.
  Point toPorts(Point canvasPoint) const;

  bool operator==(const Display&) const = default;
};

}  // namespace kablumers
