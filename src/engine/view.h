#pragma once

#include <array>
#include <optional>

#include "engine/geometry.h"
#include "engine/kind.h"

namespace kablumers {

/// A region of the room, shown in a port of the canvas.
struct View {
  static constexpr int kAtOnce = 1 << 20;

  Box region;
  Box port;
  bool visible = false;
  std::optional<Kind> target;     ///< The view follows the first instance of this object.
  Point border;                   ///< How far inside each edge the target is kept.
  Point speed{kAtOnce, kAtOnce};  ///< The most that it moves in a step along each axis.

  void moveTo(Point corner) { region = Box::at(corner, region.size()); }
  /// One step toward keeping `point` inside the borders without leaving the room.
  void follow(Point point, Size room);
  Point toRoom(Point canvasPoint) const;

  bool operator==(const View&) const = default;
};

/// View 1 is drawn over view 0.
using Views = std::array<View, 2>;

}  // namespace kablumers
