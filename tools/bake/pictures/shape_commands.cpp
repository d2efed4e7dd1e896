/*
 * Draws geometric shapes by building a white mask of the covered pixels, painting it and putting
 * it on the stroke's image. Filled shapes pass a coverage test to a common drawer, which asks it
 * about pixel centres; lines and dots instead press a small round nib at a list of points. The
 * order of reading matters: a command takes its geometry from the arguments first, and the drawer
 * then takes the next word as the paint.
 */
#include <algorithm>
#include <cmath>

#include "pictures/commands.h"
#include "pictures/paint.h"

namespace kablumers::bake {
namespace {

struct Point {
  double x, y;
};

/// Paints the pixels of `box` whose centres the shape covers. The next value is the paint.
template <typename Shape>
void drawShape(Stroke& stroke, Box box, Shape covers) {
  // A box with a negative side gives an empty mask.
  Image mask = generate(std::max(box.width, 0), std::max(box.height, 0), [&](int x, int y) {
    return covers(Point{box.x + x + 0.5, box.y + y + 0.5}) ? kWhite : Colour{};
  });
  stroke.put(painted(std::move(mask), box.x, box.y, stroke.arguments.word(), stroke), box.x, box.y);
}

/// Draws a shape that is symmetric about the middle of its box, or with `thick` only its rim.
/// `covers` takes a point's distances from the middle, and how far the shape is to be shrunk.
template <typename Shape>
void drawSymmetric(Stroke& stroke, Box box, Shape covers) {
  const int thick = stroke.arguments.option("thick", 0);
  drawShape(stroke, box, [&](Point point) {
    const Point away{std::abs(point.x - box.x - box.width / 2.0),
                     std::abs(point.y - box.y - box.height / 2.0)};
    // The rim is what the full shape covers and the shrunk one does not. In a plain rectangle 10
    // wide with `thick` 2, the distances 0.5 to 2.5 fall in the hole, and 3.5 and 4.5 stay as two
    // columns on either side.
    return covers(away, 0) && !(thick > 0 && covers(away, thick));
  });
}

void drawRect(Stroke& stroke, Box box) {
  // A corner radius beyond half the shorter side would make the corners overlap, so it is limited
  // to that.
  const int round = std::min({stroke.arguments.option("round", 0), box.width / 2, box.height / 2});
  drawSymmetric(stroke, box, [&](Point away, int inset) {
    const double radius = std::max(round - inset, 0);
    // How far the point lies beyond the centre of the corner's arc; 0 along the straight sides.
    // With a 10 by 10 box and `round` 3, the corner pixel gives 2.5 and 2.5, and 12.5 > 9 cuts it
    // off. Its neighbour gives 1.5 and 2.5, and 8.5 is kept.
    const double x = std::max(away.x - (box.width / 2.0 - inset - radius), 0.0);
    const double y = std::max(away.y - (box.height / 2.0 - inset - radius), 0.0);
    return x * x + y * y <= radius * radius;
  });
}

void drawEllipse(Stroke& stroke, Box box) {
  drawSymmetric(stroke, box, [&](Point away, int inset) {
    const Point radius{box.width / 2.0 - inset, box.height / 2.0 - inset};
    // When the rim is as thick as half the box there is no hole left. Without this test, squaring
    // would hide a negative radius.
    if (radius.x <= 0 || radius.y <= 0) return false;
    const Point unit{away.x / radius.x, away.y / radius.y};
    return unit.x * unit.x + unit.y * unit.y <= 1;
  });
}

void circle(Stroke& stroke) {
  const double x = stroke.arguments.real();
  const double y = stroke.arguments.real();
  const double radius = stroke.arguments.real();
  // Rounds halves upwards on both sides of zero, -2.5 to -2, where std::round would give -3, so a
  // circle keeps its form when it crosses the edge.
  const auto whole = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
  drawEllipse(stroke, {whole(x - radius), whole(y - radius), whole(2 * radius), whole(2 * radius)});
}

/// Reads points until only the paint is left.
std::vector<Point> readPoints(Arguments& arguments, std::size_t fewest) {
  std::vector<Point> points;
  // The words to leave unread: the paint, and `wrap` if it is given.
  const std::size_t others = 1 + arguments.hasFlag("wrap");
  while (points.size() < fewest || arguments.remaining() > others) {
    // Braces fix the order of evaluation, so x is read before y.
    points.push_back(
        {static_cast<double>(arguments.number()), static_cast<double>(arguments.number())});
  }
  return points;
}

// Needs at least one point. The far edge is not included: corners at 0 and 4 with no margin give a
// width of 4.
Box boxAround(const std::vector<Point>& points, int margin) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
  return {static_cast<int>(left.x) - margin, static_cast<int>(top.y) - margin,
          static_cast<int>(right.x - left.x) + 2 * margin,
          static_cast<int>(bottom.y - top.y) + 2 * margin};
}

// Counts the edges to the right of the pixel's centre; an odd number means inside, so areas that
// the outline covers twice stay empty.
void polygon(Stroke& stroke) {
  const std::vector<Point> corners = readPoints(stroke.arguments, 3);
  drawShape(stroke, boxAround(corners, 0), [&](Point point) {
    bool inside = false;
    // Starting from the last corner closes the outline.
    Point from = corners.back();
    for (const Point to : corners) {
      // An end exactly at the point's height counts as above it, so a shared corner is not counted
      // twice. Level edges fail this test, which keeps the division below from meeting zero.
      if ((from.y > point.y) != (to.y > point.y) &&
          point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y)) {
        inside = !inside;
      }
      from = to;
    }
    return inside;
  });
}

/// Paints a round nib of the option `thick` at each of the points.
void drawNibs(Stroke& stroke, const std::vector<Point>& points) {
  const int thick = std::max(stroke.arguments.option("thick", 1), 1);
  const Image nib = generate(thick, thick, [&](int x, int y) {
    // Works in half pixels to stay with whole numbers. A nib of 3 is still a full square, as its
    // corners give 2.83; at 4 the corners give 4.24 and drop out.
    return std::hypot(2 * x + 1 - thick, 2 * y + 1 - thick) <= thick ? kWhite : Colour{};
  });
  const Box box = boxAround(points, thick);
  // The nibs are joined in one mask, so the paint is applied once to the whole path and not again
  // where they overlap.
  Image mask(box.width, box.height);
  for (const Point point : points) {
    // An even nib has no middle pixel: at 4 it reaches 2 pixels before the point and 1 after.
    mask.draw(nib, static_cast<int>(point.x) - box.x - thick / 2,
              static_cast<int>(point.y) - box.y - thick / 2);
  }
  stroke.put(painted(std::move(mask), box.x, box.y, stroke.arguments.word(), stroke), box.x, box.y);
}

void line(Stroke& stroke) {
  const std::vector<Point> corners = readPoints(stroke.arguments, 2);
  std::vector<Point> path{corners.front()};
  for (const Point to : corners) {
    // A copy, since adding to `path` may move its elements.
    const Point from = path.back();
    // The longer axis sets the count, so neighbouring points touch. From (0,0) to (4,2) come
    // (1,1), (2,1), (3,2) and (4,2). The first corner meets itself with 0 steps and adds nothing.
    const double steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 1; step <= steps; ++step) {
      path.push_back({from.x + std::round((to.x - from.x) * step / steps),
                      from.y + std::round((to.y - from.y) * step / steps)});
    }
  }
  drawNibs(stroke, path);
}

}  // namespace

const FrameCommands kShapeCommands{
    {"fill", [](Stroke& stroke) { drawRect(stroke, stroke.image.box()); }},
    {"rect", [](Stroke& stroke) { drawRect(stroke, stroke.arguments.box()); }},
    {"ellipse", [](Stroke& stroke) { drawEllipse(stroke, stroke.arguments.box()); }},
    {"circle", circle},
    {"polygon", polygon},
    {"line", line},
    {"dots", [](Stroke& stroke) { drawNibs(stroke, readPoints(stroke.arguments, 1)); }},
};

}  // namespace kablumers::bake
