/*
 * Turns drawing calls into commands appended to the list that the canvas was given. Shapes and
 * texts read the shared pen at the moment of the call, so later changes to it leave them alone;
 * sprites use their own style.
 */
#include "engine/canvas.h"

namespace kablumers {

template <class Shape>
void Canvas::add(Point at, Colour colour, double alpha, Shape shape) {
  // Rounded to the nearest step: 0.5 gives 128, while 0.001 gives 0 and adds no command at all.
  const auto opacity = static_cast<std::uint8_t>(std::lrint(std::clamp(alpha, 0.0, 1.0) * 255));
  if (opacity == 0) return;
  // Filled in place: moving a finished command into the list is a tenth of a step's time.
  DrawCommand& command = commands_.emplace_back();
  command.at = at;
  command.colour = colour;
  command.opacity = opacity;
  command.shape = std::move(shape);
}

void Canvas::sprite(const Picture& picture, Point at, const SpriteStyle& style) {
  add(at, style.tint, style.alpha,
      SpriteShape{&picture, picture.frameIndex(style.frame), style.scale});
}

void Canvas::sprite(std::string_view picture, Point at, const SpriteStyle& style) {
  sprite(artwork_.picture(picture), at, style);
}

TextShape Canvas::textShape(std::string_view text, bool backing) const {
  return {&artwork_.font(pen.font), std::string(text), pen.horizontal, pen.vertical, backing};
}

void Canvas::text(Point at, std::string_view text) {
  add(at, pen.colour, pen.alpha, textShape(text, false));
}

void Canvas::textBacking(Point at, std::string_view text) {
  add(at, kBlack, pen.alpha, textShape(text, true));
}

void Canvas::rectangle(const Box& box) {
  add(box.corner(), pen.colour, pen.alpha, RectangleShape{box.size()});
}

void Canvas::triangle(Point first, Point second, Point third) {
  // Corners (10, 10), (20, 10) and (10, 30) are stored as a command at (10, 10) with offsets (10,
  // 0) and (0, 20).
  add(first, pen.colour, pen.alpha, TriangleShape{second - first, third - first});
}

void Canvas::surface(const Surface& surface, Point at) {
  for (const DrawCommand& command : surface.commands) {
    commands_.push_back(command);
    // Only the position shifts; colour and opacity stay as they were drawn, whatever the pen holds
    // now.
    commands_.back().at = command.at + at;
  }
}

Size Canvas::textSize(std::string_view text) const {
  return measureText(artwork_.font(pen.font), text);
}

}  // namespace kablumers
