/*
 * Holds the commands that change what is already on a frame. Each works on one Stroke and either
 * replaces its image or lays a derived one on it through Stroke::put(). Values are used up as they
 * are read, so the order of reads in a function is the order of words in the line. The table at
 * the end is where runOnFrames() finds a command by its keyword.
 */
#include <algorithm>

#include "pictures/commands.h"
#include "pictures/paint.h"
#include "pictures/transforms.h"

namespace kablumers::bake {
namespace {

using Exchanges = std::vector<std::pair<Colour, Colour>>;

// Each pixel is exchanged at most once, so A to B and B to A can stand in one list and truly swap.
// If a colour is listed twice, the first pair wins.
void exchange(Image& image, const Exchanges& exchanges) {
  for (Colour& pixel : image.pixels()) {
    const auto found = std::ranges::find(exchanges, pixel, &Exchanges::value_type::first);
    if (found != exchanges.end()) pixel = found->second;
  }
}

const Palette& readPalette(Stroke& stroke) {
  return stroke.canvas.library.palette(stroke.arguments.word(), stroke.canvas.folder);
}

void swapPalettes(Stroke& stroke) {
  const Palette& from = readPalette(stroke);
  const Palette& to = readPalette(stroke);
  Exchanges exchanges;
  for (const auto& [name, colour] : from) {
    // Only a name that both palettes hold, with different colours, gives a pair.
    if (to.contains(name) && to.at(name) != colour) exchanges.emplace_back(colour, to.at(name));
  }
  exchange(stroke.image, exchanges);
}

void recolour(Stroke& stroke) {
  Exchanges exchanges;
  while (stroke.arguments.remaining() > 0) {
    // The first colour is read in a statement of its own, because C++ does not fix the order in
    // which function arguments are evaluated. An odd number of words fails in word().
    const Colour from = stroke.canvas.colour(stroke.arguments.word());
    exchanges.emplace_back(from, stroke.canvas.colour(stroke.arguments.word()));
  }
  exchange(stroke.image, exchanges);
}

void reduce(Stroke& stroke) {
  const Palette& palette = readPalette(stroke);
  if (palette.empty()) fail("the palette is empty");
  for (Colour& pixel : stroke.image.pixels()) {
    const auto distance = [&](const Palette::value_type& entry) {
      const int r = pixel.r - entry.second.r, g = pixel.g - entry.second.g,
                b = pixel.b - entry.second.b;
      return r * r + g * g + b * b;
    };
    // A pixel above half opacity takes the palette colour with the smallest squared distance in
    // red, green and blue; any other is cleared.
    pixel =
        pixel.a > kOpaque / 2 ? std::ranges::min_element(palette, {}, distance)->second : Colour{};
  }
}

/// The image spread by one pixel to each side, and to the corners too if `square`.
Image grown(const Image& image, bool square) {
  Image result = image;
  for (const int dx : {-1, 1}) result.draw(image, dx, 0, Mode::kBehind);
  // The vertical pass spreads either the original, which turns one pixel into a plus of 5, or the
  // already widened image, which makes a square of 9.
  const Image wide = square ? result : image;
  for (const int dy : {-1, 1}) result.draw(wide, 0, dy, Mode::kBehind);
  return result;
}

void outline(Stroke& stroke) {
  const bool square = stroke.arguments.flag("square");
  const int thick = stroke.arguments.option("thick", 1);
  Image rim = stroke.image;
  // Plus-shaped and square growth in turn come close to a round pen.
  for (int i = 0; i < thick; ++i) rim = grown(rim, square || i % 2 == 1);
  rim = painted(std::move(rim), 0, 0, stroke.arguments.word(), stroke);
  if (stroke.arguments.flag("hollow")) {
    // Cuts the frame's own shape out of the rim and then empties the frame, so that only the ring
    // is left.
    rim.draw(stroke.image, 0, 0, Mode::kErase);
    stroke.image = Image(rim.width(), rim.height());
  }
  stroke.put(rim, 0, 0, Mode::kBehind);
}

void shadow(Stroke& stroke) {
  const int dx = stroke.arguments.number();
  const int dy = stroke.arguments.number();
  Image shade = stroke.image;
  if (const int blur = stroke.arguments.option("blur", 0); blur > 0) shade = blurred(shade, blur);
  stroke.put(painted(std::move(shade), dx, dy, stroke.arguments.word(), stroke), dx, dy,
             Mode::kBehind);
}

void bevel(Stroke& stroke) {
  const Colour light = stroke.canvas.colour(stroke.arguments.word());
  const Colour dark = stroke.canvas.colour(stroke.arguments.word());
  const int thick = stroke.arguments.option("thick", 1);
  const Image& image = stroke.image;
  const auto edgeColour = [&](int x, int y) {
    for (int i = 1; i <= thick && image.at(x, y).a > 0; ++i) {
      // The nearest clear neighbour decides, and at equal distance the top is asked first and the
      // left last. A top right corner is therefore light and a bottom left one dark. Beyond the
      // image counts as clear, so a shape that touches the border gets an edge there too.
      if (image.atOrClear(x, y - i).a == 0) return light;
      if (image.atOrClear(x, y + i).a == 0 || image.atOrClear(x + i, y).a == 0) return dark;
      if (image.atOrClear(x - i, y).a == 0) return light;
    }
    return Colour{};
  };
  stroke.put(generate(image.width(), image.height(), edgeColour), 0, 0, Mode::kInside);
}

void shift(Stroke& stroke) {
  const int dx = stroke.arguments.number();
  const int dy = stroke.arguments.number();
  const bool wraps = stroke.arguments.flag("wrap");
  const Image& image = stroke.image;
  // Each target pixel looks back to its source: with dx = 2, column 2 is read from column 0.
  // Columns 0 and 1 become clear, or with `wrap` take the last two.
  stroke.image = generate(image.width(), image.height(), [&](int x, int y) {
    return wraps ? image.atWrapped(x - dx, y - dy) : image.atOrClear(x - dx, y - dy);
  });
}

void scale(Stroke& stroke) {
  const int across = stroke.arguments.number();
  // A single number scales both ways.
  const int down = stroke.arguments.remaining() > 0 ? stroke.arguments.number() : across;
  stroke.image = scaled(stroke.image, across, down);
}

}  // namespace

// runLine() asks kPictureCommands before these tables, so a keyword that stands there too would
// never reach its entry here.
const FrameCommands kEffectCommands{
    {"mirror", [](Stroke& s) { s.image = mirrored(s.image); }},
    {"flip", [](Stroke& s) { s.image = flipped(s.image); }},
    {"turn", [](Stroke& s) { s.image = turned(s.image, s.arguments.number()); }},
    {"shrink", [](Stroke& s) { s.image = shrunk(s.image, s.arguments.number()); }},
    {"crop", [](Stroke& s) { s.image = cropped(s.image, s.arguments.box()); }},
    {"blur", [](Stroke& s) { s.image = blurred(s.image, s.arguments.number()); }},
    {"paint", [](Stroke& s) { s.image = painted(s.image, 0, 0, s.arguments.word(), s); }},
    {"scale", scale},
    {"shift", shift},
    {"swap", swapPalettes},
    {"recolour", recolour},
    {"reduce", reduce},
    {"outline", outline},
    {"shadow", shadow},
    {"bevel", bevel},
};

}  // namespace kablumers::bake
