/*
 * Works out each shape's box relative to the command's point, which bounds() then adds.
 */
#include "engine/draw_list.h"

namespace kablumers {
namespace {

Box between(Point one, Point other) {
  return {std::min(one.x, other.x), std::min(one.y, other.y), std::abs(one.x - other.x),
          std::abs(one.y - other.y)};
}

Box boundsOf(const SpriteShape& sprite) {
  // There is no frame to index here, so the box is empty.
  if (sprite.picture->frames.empty()) return {};
  const Cutout& frame = sprite.picture->frames[sprite.frame];
  const Box plain = Box::at(frame.offset - sprite.picture->origin, frame.size());
  const Point scale = sprite.scale;
  // A negative factor swaps the edges, so between() sorts them: 2 to 10 at scale -1 becomes left
  // -10, width 8.
  return between({plain.left * scale.x, plain.top * scale.y},
                 {plain.right() * scale.x, plain.bottom() * scale.y});
}

Box boundsOf(const TextShape& text) {
  Box bounds;
  for (const auto& [cutout, at] :
       layOutText(*text.font, text.text, text.horizontal, text.vertical)) {
    bounds = bounds.joined(Box::at(at, cutout->source.size()));
  }
  return bounds;
}

Box boundsOf(const RectangleShape& rectangle) { return Box::at({}, rectangle.size); }

Box boundsOf(const TriangleShape& triangle) {
  // Each corner is a sizeless box grown by one, which leaves a margin of a pixel beyond the
  // outermost corners.
  const auto around = [](Point corner) { return Box::at(corner, {}).grown(1); };
  return around({}).joined(around(triangle.second)).joined(around(triangle.third));
}

}  // namespace

Box DrawCommand::bounds() const {
  return std::visit([](const auto& drawn) { return boundsOf(drawn); }, shape) + at;
}

}  // namespace kablumers
