#pragma once

#include <string>

#include "engine/geometry.h"
#include "pictures/font.h"

namespace kablumers::route {

using Ink = bake::Colour;

/// A colour from 0xRRGGBB.
constexpr Ink ink(unsigned rgb, std::uint8_t alpha = bake::kOpaque) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
          static_cast<std::uint8_t>(rgb), alpha};
}

/// A picture made of boxes and short ASCII labels.
class Drawing {
 public:
  static constexpr int kLabelHeight = 16;

  Drawing(Size size, Ink ground) : image_(size.width, size.height, ground) {}

  Size size() const { return {image_.width(), image_.height()}; }

  void fill(const Box& box, Ink colour);
  void frame(const Box& box, Ink colour);
  /// White, and centred on the point.
  void label(Point centre, const std::string& text);
  void paste(const Drawing& other, Point corner) { image_.draw(other.image_, corner.x, corner.y); }

  /// Makes the file's folder if need be.
  void save(const std::string& path) const;

 private:
  bake::Image image_;
};

}  // namespace kablumers::route
