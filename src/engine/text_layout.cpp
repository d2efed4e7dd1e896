/*
 * Breaks UTF-8 text into lines of glyphs and places them around the point (0, 0). Measuring and
 * layout share the same line breaking, so their sizes agree. The results point into the font,
 * which must outlive them.
 */
#include "engine/text_layout.h"

#include <bit>

#include "engine/enum_name.h"

namespace kablumers {
namespace {

struct Line {
  std::vector<const Glyph*> glyphs;
  int width = 0;
};

std::vector<Line> breakIntoLines(const Font& font, std::string_view text) {
  // Starting with one line makes empty text one line high.
  std::vector<Line> lines(1);
  for (const char32_t code : decodeUtf8(text)) {
    if (code == U'#') {
      lines.emplace_back();
    } else if (const auto found = font.glyphs.find(code); found != font.glyphs.end()) {
      lines.back().glyphs.push_back(&found->second);
      lines.back().width += found->second.advance;
    }
  }
  return lines;
}

/// Both alignments list their values so that the index counts the halves to move back by.
template <class Align>
int alignedStart(int extent, Align align) {
  // An extent of 30 starts at 0, -15 or -30 for index 0, 1 or 2.
  return -extent * static_cast<int>(indexOf(align)) / 2;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string codes;
  for (const unsigned char byte : text) {
    // A continuation byte has one leading one and adds six bits to the code before it. For C3 A9,
    // the first byte leaves 3, and 3 << 6 | 0x29 gives E9.
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes == 1 && !codes.empty()) {
      codes.back() = codes.back() << 6 | (byte & 0x3f);
    } else {
      codes.push_back(byte & (0x7f >> leadingOnes));
    }
  }
  return codes;
}

Size measureText(const Font& font, std::string_view text) {
  Size size;
  for (const Line& line : breakIntoLines(font, text)) {
    size = {std::max(size.width, line.width), size.height + font.lineHeight};
  }
  return size;
}

std::vector<PlacedGlyph> layOutText(const Font& font, std::string_view text, HAlign horizontal,
                                    VAlign vertical) {
  const std::vector<Line> lines = breakIntoLines(font, text);
  std::vector<PlacedGlyph> placed;
  Point pen{0, alignedStart(static_cast<int>(lines.size()) * font.lineHeight, vertical)};
  for (const Line& line : lines) {
    pen.x = alignedStart(line.width, horizontal);
    for (const Glyph* glyph : line.glyphs) {
      const Cutout& cutout = glyph->cutout;
      // A glyph without pixels is not placed but still moves the pen.
      if (!cutout.source.empty()) placed.push_back({&cutout, pen + cutout.offset});
      pen.x += glyph->advance;
    }
    pen.y += font.lineHeight;
  }
  return placed;
}

}  // namespace kablumers
