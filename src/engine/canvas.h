#pragma once

#include <string_view>

#include "engine/artwork.h"
#include "engine/draw_list.h"

namespace kablumers {

/// How texts and shapes are drawn. The pen is shared by all instances and keeps its settings, so
/// set the whole of it unless you mean to draw in whatever was used last.
struct Pen {
  std::string_view font;
  HAlign horizontal = HAlign::left;
  VAlign vertical = VAlign::top;
  Colour colour = kWhite;
  double alpha = 1;  ///< 0 or less draws nothing, 1 or more is opaque.
};

/// How a picture is drawn; pictures take no notice of the pen.
struct SpriteStyle {
  double frame = 0;
  double alpha = 1;
  Point scale{1, 1};
  Colour tint = kWhite;
};

/// What an instance draws on: it turns calls into draw commands.
class Canvas {
 public:
  Canvas(DrawCommands& commands, Artwork& artwork, Pen& sharedPen)
      : pen(sharedPen), commands_(commands), artwork_(artwork) {}

  void sprite(const Picture& picture, Point at, const SpriteStyle& style = {});
  void sprite(std::string_view picture, Point at, const SpriteStyle& style = {});
  /// "#" is a line break.
  void text(Point at, std::string_view text);
  /// A black copy of a text, to lie under it as an outline or shadow.
  void textBacking(Point at, std::string_view text);
  void rectangle(const Box& box);
  void triangle(Point first, Point second, Point third);
  void surface(const Surface& surface, Point at);

  Size textSize(std::string_view text) const;

  Pen& pen;

 private:
  template <class Shape>
  void add(Point at, Colour colour, double alpha, Shape shape);
  TextShape textShape(std::string_view text, bool backing) const;

  DrawCommands& commands_;
  Artwork& artwork_;
};

}  // namespace kablumers
