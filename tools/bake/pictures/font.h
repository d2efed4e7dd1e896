#pragma once

#include <map>
#include <string>

#include "pictures/image.h"
#include "pictures/source.h"

namespace kablumers::bake {

class Library;

/// A white letter, placed from the pen at the top of the line.
struct Glyph {
  Image image;
  int advance = 0, offsetX = 0, offsetY = 0;
};

struct Font {
  int lineHeight = 0;
  std::map<char32_t, Glyph> glyphs;
};

struct Typesetting {
  int halvesLeft = 0;  ///< Lines are aligned left at 0, centred at 1 and aligned right at 2.
  int spacing = 0;     ///< Added to every advance.
  int pitch = 0;       ///< From one line to the next.
  int bold = 0;        ///< How many pixels the strokes are widened by.
};

/// Carries out a `font` definition.
Font makeFont(const Line& definition, Library& library);
/// The text in white, with room to spare around it.
Image typeset(const std::u32string& text, const Font& font, const Typesetting& setting);

}  // namespace kablumers::bake
