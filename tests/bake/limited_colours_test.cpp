#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "pictures/library.h"

namespace kablumers::bake {
namespace {

constexpr Colour kBlack{0, 0, 0, kOpaque};
constexpr Colour kCyan{0x55, 0xff, 0xff, kOpaque};
constexpr Colour kMagenta{0xff, 0x55, 0xff, kOpaque};
constexpr Colour kGreen{0, 0xaa, 0, kOpaque};
constexpr Colour kRed{0xaa, 0, 0, kOpaque};
constexpr Colour kBrown{0xaa, 0x55, 0, kOpaque};

/// A half-clear pixel counts as a stray colour, since it would mix a new one on the screen.
bool keepsTo(const Picture& picture, const std::vector<Colour>& colours) {
  const auto allowed = [&](Colour pixel) {
    return pixel.a == 0 || std::ranges::count(colours, pixel) > 0;
  };
  return std::ranges::all_of(picture.frames, [&](const Image& frame) {
    return std::ranges::all_of(frame.pixels(), allowed);
  });
}

TEST(LimitedColours, PicturesKeepToTheColoursOfTheirMode) {
  const std::map<std::string, std::vector<Colour>> modes = {
      {"cga", {kBlack, kCyan, kMagenta, kWhite}},
      {"cgab", {kBlack, kGreen, kRed, kBrown}},
      {"1bit", {kBlack, kWhite}},
  };
  Library library(readSources(KABLUMERS_SOURCE "/assets/art"));

  for (const auto& [mode, colours] : modes) {
    int checked = 0;
    for (const Definition* definition : library.definitions()) {
      if (definition->folder != mode || definition->line.keyword() != "picture") continue;
      EXPECT_TRUE(keepsTo(library.picture(definition->key), colours)) << definition->name;
      ++checked;
    }
    EXPECT_GT(checked, 0) << mode;
    EXPECT_TRUE(keepsTo(library.picture("sStageGridless"), colours)) << "the ground of " << mode;
  }
  for (const char* borrowed : {"sSquaresCGA", "sBlueBlockOutlineCGA", "sWhiteParticle"}) {
    EXPECT_TRUE(keepsTo(library.picture(borrowed), modes.at("1bit"))) << borrowed;
  }
}

}  // namespace
}  // namespace kablumers::bake
