/*
 * Checks the size and glyph places of a two-line text in a small font made by hand.
 */
#include "engine/text_layout.h"

#include <gtest/gtest.h>

namespace kablumers {
namespace {

TEST(TextLayout, BreaksAtTheHashAndAlignsEachLineByItself) {
  // The space has an advance of 4 but no picture, so it moves the next glyph and gets no place
  // itself.
  const Glyph glyph{.advance = 8, .cutout = {.source = {0, 0, 7, 7}}};
  const Font font{.lineHeight = 12, .glyphs = {{U'A', glyph}, {U'に', glyph}, {U' ', {4}}}};
  const auto places = [&](HAlign horizontal, VAlign vertical) {
    std::vector<Point> found;
    for (const auto& one : layOutText(font, "A に#A", horizontal, vertical))
      found.push_back(one.at);
    return found;
  };
  using Points = std::vector<Point>;
  EXPECT_EQ(measureText(font, "A に#A"), (Size{20, 24}));
  EXPECT_EQ(places(HAlign::left, VAlign::top), (Points{{0, 0}, {12, 0}, {0, 12}}));
  // The lines are 20 and 8 wide, so they start at -10 and -4; the block is 24 high and starts at
  // -12.
  EXPECT_EQ(places(HAlign::centre, VAlign::middle), (Points{{-10, -12}, {2, -12}, {-4, 0}}));
  EXPECT_EQ(places(HAlign::right, VAlign::bottom), (Points{{-20, -24}, {-8, -24}, {-8, -12}}));
  // The damaged bytes add no width. The literal is split because the A would otherwise be read as
  // part of the hex escape.
  EXPECT_EQ(measureText(font,
                        "\xff\xe3\x81"
                        "A")
                .width,
            8)
      << "damaged text";
}

}  // namespace
}  // namespace kablumers
