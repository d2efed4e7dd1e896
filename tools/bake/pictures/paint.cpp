/*
 * Recolours the visible pixels of a mask. parsePaint turns a word into a function from frame
 * coordinates to a colour, and painted asks that function pixel by pixel, fading each answer by
 * the mask's own alpha. A word without a bracket is a plain colour; otherwise the part before the
 * bracket chooses a tile, a dithered mix or the course of a gradient.
 */
#include "pictures/paint.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kablumers::bake {
namespace {

using Paint = std::function<Colour(int x, int y)>;

enum class Blend { kSmooth, kBands, kDither };

/// The threshold of a 4 by 4 ordered dither, between 0 and 1.
double threshold(int x, int y) {
  constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The added half keeps thresholds off both ends, so a share of 0 never passes and a share of 1
  // always does.
  return (kOrder[y & 3][x & 3] + 0.5) / 16;
}

/// How far along a gradient a point lies, given its place in the box from (0, 0) to (1, 1).
using Course = double (*)(double x, double y);
const std::map<std::string, Course> kCourses{
    {"down", [](double, double y) { return y; }},
    {"right", [](double x, double) { return x; }},
    {"slant", [](double x, double y) { return (x + y) / 2; }},
    {"radial",
     [](double x, double y) {
       // Doubling the distance from the centre gives 1 at the middle of each edge; corners reach
       // about 1.41, which gradient caps at 1.
       return 2 * std::sqrt((x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5));
     }},
};

Paint gradient(Course course, const std::vector<Colour>& stops, Blend blend, Box box) {
  if (stops.size() < 2) fail("a gradient needs two colours or more");
  const int last = static_cast<int>(stops.size()) - 1;
  return [=](int x, int y) {
    // The half samples pixel centres: a box 4 wide gives 0.125, 0.375, 0.625 and 0.875.
    const double along =
        std::min(course((x - box.x + 0.5) / box.width, (y - box.y + 0.5) / box.height), 1.0);
    // Every colour gets an equal band: with three, 0.5 falls at 1.5 and takes the middle one. The
    // cap matters when `along` is exactly 1.
    if (blend == Blend::kBands) return stops[std::min(static_cast<int>(along * (last + 1)), last)];
    // Stopping at last - 1 keeps before + 1 a valid stop: with three stops, 1.0 gives before 1 and
    // share 1.
    const int before = std::min(static_cast<int>(along * last), last - 1);
    const double share = along * last - before;
    if (blend == Blend::kDither) return stops[before + (share > threshold(x, y))];
    return between(stops[before], stops[before + 1], share);
  };
}

Paint parsePaint(const std::string& word, Box box, Stroke& stroke) {
  const Canvas& canvas = stroke.canvas;
  const std::size_t bracket = word.find('(');
  if (bracket == std::string::npos) {
    return [colour = canvas.colour(word)](int, int) { return colour; };
  }
  const std::string kind = word.substr(0, bracket);
  // Takes what lies between the bracket and the final character: "tile(grass)" gives 5 characters
  // from position 5, "grass".
  const auto values = split(word.substr(bracket + 1, word.size() - bracket - 2), ',');
  if (kind == "tile" && values.size() == 1) {
    return [&tile = canvas.frameOf(values[0], stroke.frame)](int x, int y) {
      return tile.atWrapped(x, y);
    };
  }
  if (kind == "mix" && values.size() == 3) {
    // The percentage may depend on the frame: "f*10" on frame 3 is 0.3, which exceeds 5 of the 16
    // thresholds.
    const double share = evaluate(values[2], {.frame = stroke.frame}) / 100;
    return [share, one = canvas.colour(values[0]), other = canvas.colour(values[1])](int x, int y) {
      return share > threshold(x, y) ? other : one;
    };
  }
  if (!kCourses.contains(kind)) fail("unknown paint '" + word + "'");
  std::vector<Colour> stops;
  stops.reserve(values.size());
  for (const std::string& value : values) stops.push_back(canvas.colour(value));
  // The index is cast to Blend, so these words must stay in the order of that enum.
  const int blend = stroke.arguments.choice("blend", {"smooth", "bands", "dither"});
  return gradient(kCourses.at(kind), stops, static_cast<Blend>(blend), box);
}

}  // namespace

Image painted(Image mask, int left, int top, const std::string& word, Stroke& stroke) {
  // A blank mask yields an empty box, so the loops below never run and the gradient never divides
  // by its zero size.
  const Box visible = mask.visibleBox();
  const Paint paint =
      parsePaint(word, {left + visible.x, top + visible.y, visible.width, visible.height}, stroke);
  for (int y = visible.y; y < visible.y + visible.height; ++y) {
    for (int x = visible.x; x < visible.x + visible.width; ++x) {
      Colour& pixel = mask.at(x, y);
      if (pixel.a > 0) pixel = faded(paint(left + x, top + y), pixel.a);
    }
  }
  return mask;
}

}  // namespace kablumers::bake
