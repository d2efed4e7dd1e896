/*
 * Both functions draw the backing copies first and the coloured text last, so that the text stays
 * on top.
 */
#include "foundation/text.h"

namespace kablumers {

void outlinetext(Canvas& canvas, Colour colour, int distance, Point at, std::string_view text) {
  constexpr std::array<Point, 8> kAround{
      {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  // A distance of 2 gives offsets such as {2, -2} and {0, 2}, still eight copies.
  for (const Point direction : kAround) canvas.textBacking(at + direction * distance, text);
  canvas.pen.colour = colour;
  canvas.text(at, text);
}

void shadowtext(Canvas& canvas, Colour colour, Point at, std::string_view text) {
  canvas.textBacking(at + Point{1, 1}, text);
  canvas.pen.colour = colour;
  canvas.text(at, text);
}

}  // namespace kablumers
