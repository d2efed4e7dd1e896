#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/colour.h"
#include "engine/display.h"
#include "engine/text_layout.h"
#include "engine/view.h"

namespace kablumers {

struct SpriteShape {
  const Picture* picture = nullptr;
  int frame = 0;      ///< An index into the picture's frames.
  Point scale{1, 1};  ///< About the origin; a negative factor mirrors.
  bool operator==(const SpriteShape&) const = default;
};

struct TextShape {
  const Font* font = nullptr;
  std::string text;
  HAlign horizontal = HAlign::left;
  VAlign vertical = VAlign::top;
  bool backing = false;  ///< A copy that only outlines or shadows another text.
  bool operator==(const TextShape&) const = default;
};

struct RectangleShape {
  Size size;
  bool operator==(const RectangleShape&) const = default;
};

/// The first corner is the command's own point; the other two are measured from it.
struct TriangleShape {
  Point second;
  Point third;
  bool operator==(const TriangleShape&) const = default;
};

struct DrawCommand {
  Point at;
  Colour colour = kWhite;  ///< Fills a shape, tints a picture.
  std::uint8_t opacity = 255;
  std::variant<SpriteShape, TextShape, RectangleShape, TriangleShape> shape;

  /// Holds every pixel that the command can change.
  Box bounds() const;
  bool operator==(const DrawCommand&) const = default;
};

using DrawCommands = std::vector<DrawCommand>;

/// What lies behind everything in a view.
struct Backdrop {
  Colour colour = kBlack;
  const Picture* picture = nullptr;  ///< Repeated in both directions.
  bool pinned = false;               ///< Stays with the view instead of scrolling with the room.
  bool operator==(const Backdrop&) const = default;
};

/// One frame, complete in itself: equal lists give equal pixels.
/// Each visible view shows the backdrop and `room`; then `overlay` is drawn over the canvas.
struct DrawList {
  Display display;
  Views views;
  Size roomSize;
  Backdrop backdrop;
  DrawCommands room;
  DrawCommands overlay;
  bool operator==(const DrawList&) const = default;
};

/// An off-screen drawing: a Canvas over `commands` draws onto it. It starts transparent.
struct Surface {
  Size size;
  DrawCommands commands;
};

}  // namespace kablumers
