/*
 * Draws pictures, inline grids, text and nested drawings onto the frame of a stroke. Most commands
 * first obtain an image and then hand it to one common step, which turns, scales, aligns and
 * paints it as the options ask. Tiles and layers are put directly. The commands read their plain
 * values from the stroke's arguments in order, so moving a read changes the meaning of the source
 * line.
 */
#include "pictures/commands.h"
#include "pictures/paint.h"
#include "pictures/transforms.h"

namespace kablumers::bake {
namespace {

/// Puts `source` at (x, y) as the options for turning, scaling, aligning and painting say.
void place(Stroke& stroke, Image source, int x, int y, int halvesLeft) {
  Arguments& arguments = stroke.arguments;
  // Mirroring comes before turning, and the order shows: with a quarter turn, swapping the two
  // would give a different picture.
  if (arguments.flag("mirror")) source = mirrored(source);
  if (arguments.flag("flip")) source = flipped(source);
  source = turned(std::move(source), arguments.option("turn", 0));
  if (const int scale = arguments.option("scale", 1); scale != 1) {
    source = scaled(source, scale, scale);
  }
  // Measured after turning and scaling, so alignment uses the final size. For an image 10 wide, 0,
  // 1 and 2 halves move it left by 0, 5 and 10.
  x -= source.width() * halvesLeft / 2;
  y -= source.height() * arguments.choice("valign", {"top", "middle", "bottom"}) / 2;
  // Painting comes last because it takes the final position. Without the option the image keeps
  // its own colours.
  if (const auto paint = arguments.option("paint")) {
    source = painted(std::move(source), x, y, *paint, stroke);
  }
  stroke.put(source, x, y);
}

int readAlign(Arguments& arguments) {
  return arguments.choice("align", {"left", "centre", "right"});
}

/// Places `source` at the next two values, or without any at the top left.
void placeAsAsked(Stroke& stroke, const Image& source) {
  Arguments& arguments = stroke.arguments;
  // Tested once before reading, as taking x changes how many values remain.
  const bool placed = arguments.remaining() > 0;
  const int x = placed ? arguments.number() : 0;
  const int y = placed ? arguments.number() : 0;
  place(stroke, source, x, y, readAlign(arguments));
}

void stamp(Stroke& stroke) {
  Arguments& arguments = stroke.arguments;
  const Image& source =
      stroke.canvas.frameOf(arguments.word(), arguments.option("frame", stroke.frame));
  placeAsAsked(stroke, source);
}

void grid(Stroke& stroke) {
  const std::vector<Image> drawings = parseGrid(stroke.line.children, stroke.canvas.palette);
  // Frames beyond the last drawing start over: with two drawings, frame 3 shows the second.
  placeAsAsked(stroke, drawings[stroke.frame % drawings.size()]);
}

void tile(Stroke& stroke) {
  Arguments& arguments = stroke.arguments;
  const Image& source =
      stroke.canvas.frameOf(arguments.word(), arguments.option("frame", stroke.frame));
  const Box box = arguments.remaining() > 0 ? arguments.box() : stroke.image.box();
  // Coordinates count from the box's corner, so the pattern starts there and not at the corner of
  // the image.
  const auto repeated = [&](int x, int y) { return source.atWrapped(x, y); };
  stroke.put(generate(box.width, box.height, repeated), box.x, box.y);
}

void scatter(Stroke& stroke) {
  Arguments& arguments = stroke.arguments;
  const bool wraps = arguments.flag("wrap");
  const Picture source = stroke.canvas.select(arguments.word());
  const int count = arguments.number();
  const Box box = arguments.remaining() > 0 ? arguments.box() : stroke.image.box();
  const int seed = arguments.option("seed", 1);
  int drawn = 0;
  // Each draw uses up the next number for the seed, so the order piece, x, y is part of the
  // result; an extra draw would shift what follows.
  const auto below = [&](auto limit) { return static_cast<int>(noise(seed, drawn++) * limit); };

  Image layer(box.width, box.height);
  for (int i = 0; i < count; ++i) {
    const Image& piece = source.frames[below(source.frames.size())];
    // Without `wrap` the piece has to fit: 5 wide in a box of 16 gives a limit of 12, so the last
    // start, 11, ends at the edge.
    const int x = below(wraps ? box.width : box.width - piece.width() + 1);
    const int y = below(wraps ? box.height : box.height - piece.height() + 1);
    // The shifted copies bring back what hangs over the far edges: at 14 in a box of 16, the copy
    // at -2 shows the rest on the left. For a piece that was made to fit, they lie wholly outside.
    for (const int left : {x, x - box.width}) {
      for (const int top : {y, y - box.height}) layer.draw(piece, left, top);
    }
  }
  place(stroke, std::move(layer), box.x, box.y, 0);
}

void text(Stroke& stroke) {
  Arguments& arguments = stroke.arguments;
  Library& library = stroke.canvas.library;
  const int x = arguments.number();
  const int y = arguments.number();
  const std::u32string characters = decodeText(arguments.word());
  const std::string name = arguments.option("font").value_or("fDisplay");
  const int size = arguments.option("size", 0);
  // A size selects a system typeface rendered for just these characters; without one, the name
  // means a font of the library.
  const Font font =
      size > 0 ? library.systemFonts().render(name, size, characters, arguments.flag("smooth"))
               : library.font(name);
  const Typesetting setting{readAlign(arguments), arguments.option("spacing", 0),
                            arguments.option("pitch", font.lineHeight),
                            arguments.option("bold", 0)};
  Image letters = typeset(characters, font, setting);
  // Cropping to the visible pixels makes alignment follow the ink and not the empty space around
  // the letters.
  letters = cropped(letters, letters.visibleBox());
  // Text requires its paint as a plain word; storing it as the option lets `place` apply it.
  arguments.setOption("paint", arguments.word());
  place(stroke, std::move(letters), x, y, setting.halvesLeft);
}

// Runs the child lines on a clear image of the same size, then puts the result on the outer image
// as a whole.
void layer(Stroke& stroke) {
  const Canvas& outer = stroke.canvas;
  Canvas canvas{outer.library, outer.folder, outer.palette, {}, {stroke.frame}};
  // The list is as long as the outer one so that the frame's number fits, but only the current
  // frame gets an image.
  canvas.picture.frames.resize(outer.picture.frames.size());
  canvas.picture.frames[stroke.frame] = Image(stroke.image.width(), stroke.image.height());
  canvas.run(stroke.line.children);
  stroke.put(canvas.picture.frames[stroke.frame], 0, 0);
}

}  // namespace

const FrameCommands kStampCommands{
    {"stamp", stamp},     {"grid", grid}, {"tile", tile},
    {"scatter", scatter}, {"text", text}, {"layer", layer},
};

}  // namespace kablumers::bake
