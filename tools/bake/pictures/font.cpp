/*
 * Builds fonts from the lines of a `font` definition and sets text in them. makeFont sends each
 * child line through addGlyphs, which takes glyphs from a drawn grid, a system face or another
 * font, scales and shifts them and merges them into one map, so a later line replaces characters
 * that an earlier one supplied. typeset measures all lines first and then draws them, using the
 * same advance both times so that alignment and pen agree.
 */
#include "pictures/font.h"

#include <algorithm>

#include "pictures/arguments.h"
#include "pictures/library.h"
#include "pictures/transforms.h"

namespace kablumers::bake {
namespace {

/// `glyphs "FIRST"`: drawings of consecutive characters, each one pixel narrower than its advance.
Font drawnGlyphs(Arguments& arguments, const Line& line) {
  Font font;
  char32_t code = decodeText(arguments.word())[0];
  for (const Image& drawing : parseGrid(line.children, {{"X", kWhite}})) {
    font.glyphs[code++] = {drawing, drawing.width() + 1};
  }
  return font;
}

/// `system FACE SIZE "CHARACTERS"...`, in which "a..z" is a range.
Font systemGlyphs(Arguments& arguments, Library& library) {
  const std::string face = arguments.word();
  const int size = arguments.number();
  std::u32string characters;
  for (const std::string& word : arguments.rest()) {
    const std::u32string text = decodeText(word);
    // Only four characters with two dots in the middle make a range: "a..c" gives a, b and c,
    // while "a.." is taken as it stands.
    if (text.size() == 4 && text.substr(1, 2) == U"..") {
      for (char32_t code = text.front(); code <= text.back(); ++code) characters += code;
    } else {
      characters += text;
    }
  }
  return library.systemFonts().render(face, size, characters, false);
}

Font glyphsOf(const Line& line, Arguments& arguments, Library& library) {
  if (line.keyword() == "glyphs") return drawnGlyphs(arguments, line);
  if (line.keyword() == "system") return systemGlyphs(arguments, library);
  if (line.keyword() == "from") return library.font(arguments.word());
  fail("unknown font command '" + line.keyword() + "'");
}

void addGlyphs(Font& font, const Line& line, Library& library) {
  Arguments arguments(line);
  const int scale = arguments.option("scale", 1);
  const int down = arguments.option("down", 0);
  for (const auto& [code, glyph] : glyphsOf(line, arguments, library).glyphs) {
    // `down` is added after scaling and so counts final pixels: an offsetY of 2 with scale 3 and
    // down 1 becomes 7.
    font.glyphs[code] = {scaled(glyph.image, scale, scale), glyph.advance * scale,
                         glyph.offsetX * scale, glyph.offsetY * scale + down};
  }
  arguments.finish();
}

const Glyph& glyphOf(const Font& font, char32_t code) {
  if (!font.glyphs.contains(code)) fail("the font lacks character " + std::to_string(code));
  return font.glyphs.at(code);
}

}  // namespace

Font makeFont(const Line& definition, Library& library) {
  Arguments heading(definition);
  heading.word();
  Font font{heading.number(), {}};
  heading.finish();
  for (const Line& line : definition.children)
    atLine(line, [&] { addGlyphs(font, line, library); });
  return font;
}

Image typeset(const std::u32string& text, const Font& font, const Typesetting& setting) {
  const auto advance = [&](char32_t code) {
    return glyphOf(font, code).advance + setting.spacing + setting.bold;
  };
  // The first zero gives an empty text one line of width 0, so there is always a maximum to take.
  std::vector<int> widths{0};
  for (const char32_t code : text) {
    if (code == U'\n') {
      widths.push_back(0);
    } else {
      widths.back() += advance(code);
    }
  }
  const int widest = std::ranges::max(widths);
  const int margin = font.lineHeight;
  // One margin lies above the text and two below: two lines at pitch 10 with a line height of 8
  // make 20 + 24 = 44 rows.
  Image image(widest + 2 * margin, static_cast<int>(widths.size()) * setting.pitch + 3 * margin);
  int row = 0, pen = 0;
  for (const char32_t code : text) {
    if (code == U'\n') {
      ++row;
      pen = 0;
      continue;
    }
    const Glyph& glyph = glyphOf(font, code);
    // With the widest line at 30 and this one at 20, halvesLeft 0, 1 and 2 shift it by 0, 5 and
    // 10.
    const int left = margin + (widest - widths[row]) * setting.halvesLeft / 2 + pen + glyph.offsetX;
    for (int smear = 0; smear <= setting.bold; ++smear) {
      image.draw(glyph.image, left + smear, margin + row * setting.pitch + glyph.offsetY);
    }
    pen += advance(code);
  }
  return image;
}

}  // namespace kablumers::bake
