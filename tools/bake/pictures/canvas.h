#pragma once

#include <string>
#include <vector>

#include "pictures/arguments.h"
#include "pictures/library.h"

namespace kablumers::bake {

/// A picture while it is being drawn.
struct Canvas {
  Library& library;
  std::string folder;
  Palette palette;
  Picture picture;
  std::vector<int> chosenFrames;  ///< Those of the enclosing `frame` block; empty for all.

  Colour colour(const std::string& word) const { return library.colour(word, palette, folder); }
  const Picture& find(const std::string& name) const { return library.picture(name, folder); }
  /// The picture "NAME", or some frames of it: "NAME:0,2..4".
  Picture select(const std::string& word) const;
  /// Frame `index` of such a selection, which repeats as often as it must.
  const Image& frameOf(const std::string& word, int index) const;
  bool isChosen(int frame) const;
  void addPalette(const std::string& name);

  /// Carries out drawing commands.
  void run(const std::vector<Line>& lines);
};

/// One command at work on one frame.
struct Stroke {
  const Canvas& canvas;
  const Line& line;
  Arguments arguments;
  int frame;
  Image& image;

  /// Puts `source` on the frame as the options `mode` and `alpha` and the flag `wrap` say.
  void put(const Image& source, int x, int y, Mode mode = Mode::kOver);
};

Picture drawPicture(const Definition& definition, Library& library);

}  // namespace kablumers::bake
