/*
 * Renders characters of installed typefaces into fonts of images through FreeType. A typeface is
 * opened on first use and kept until the library handle is closed, while each call to render sets
 * the size anew and builds a separate font.
 */
#include "pictures/system_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace kablumers::bake {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr int kSubpixels = 64;

const std::map<std::string, const char*> kFontFiles{
    {"misaki", KABLUMERS_MISAKI_FONT},
    {"dotgothic", KABLUMERS_DOTGOTHIC_FONT},
};

Image imageOf(const FT_Bitmap& bitmap) {
  return generate(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), [&](int x, int y) {
    // FreeType rows may be padded, so they are `pitch` bytes apart and not `width`.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return faded(kWhite, row[x]);
    // Eight pixels share a byte, leftmost in the highest bit: pixel 10 is bit 0x20 of byte 1.
    return (row[x / 8] & (0x80 >> x % 8)) != 0 ? kWhite : Colour{};
  });
}

}  // namespace

SystemFonts::SystemFonts() {
  if (FT_Init_FreeType(&freeType_) != 0) throw std::runtime_error("cannot start FreeType");
}

// FreeType closes the faces opened from the library along with it.
SystemFonts::~SystemFonts() { FT_Done_FreeType(freeType_); }

FT_Face SystemFonts::open(const std::string& name) {
  if (!kFontFiles.contains(name)) fail("unknown typeface '" + name + "'");
  // A reference into the map, so that FT_New_Face stores the opened face there for later calls.
  FT_Face& face = faces_[name];
  if (face == nullptr && FT_New_Face(freeType_, kFontFiles.at(name), 0, &face) != 0) {
    fail(std::string("cannot read ") + kFontFiles.at(name));
  }
  return face;
}

Font SystemFonts::render(const std::string& name, int size, const std::u32string& characters,
                         bool smooth) {
  const FT_Face face = open(name);
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0) fail("impossible size");
  const int ascent = static_cast<int>(face->size->metrics.ascender / kSubpixels);
  const int flags = FT_LOAD_RENDER | (smooth ? FT_LOAD_NO_BITMAP : FT_LOAD_TARGET_MONO);
  Font font{size + size / 4, {}};
  for (const char32_t code : characters) {
    if (code == U'\n') continue;
    if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, flags) != 0) {
      fail(name + " lacks character " + std::to_string(code));
    }
    // The next load overwrites this slot, so the image is made within this turn.
    const FT_GlyphSlot slot = face->glyph;
    // FreeType measures the top upwards from the baseline. With an ascent of 14 and a top of 12,
    // the glyph starts 2 rows down.
    font.glyphs[code] = {imageOf(slot->bitmap), static_cast<int>(slot->advance.x / kSubpixels),
                         slot->bitmap_left, ascent - slot->bitmap_top};
  }
  return font;
}

}  // namespace kablumers::bake
