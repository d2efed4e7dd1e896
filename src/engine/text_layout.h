#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/picture_catalog.h"

namespace kablumers {

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct PlacedGlyph {
  const Cutout* cutout = nullptr;
  Point at;  ///< The cutout's top-left corner, from the point at which the text is drawn.
};

/// Code points of a UTF-8 text; a damaged sequence gives some wrong character, never a fault.
std::u32string decodeUtf8(std::string_view text);

/// The size of a text, in which "#" is a line break.
Size measureText(const Font& font, std::string_view text);

/// Where each visible glyph of a text goes. Every line is aligned by itself.
std::vector<PlacedGlyph> layOutText(const Font& font, std::string_view text, HAlign horizontal,
                                    VAlign vertical);

}  // namespace kablumers
