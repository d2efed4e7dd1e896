/*
 * Checks that pictures drawn for a limited graphics mode use that mode's palette and nothing else.
 * The palettes are first gathered under the spelling of their mode, which is then matched with the
 * folder of each picture in the art library.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/palettes.h"
#include "pictures/library.h"

namespace kablumers::bake {
namespace {

/// A half-clear pixel counts as a stray colour, since it would mix a new one on the screen.
bool keepsTo(const Picture& picture, const std::vector<Colour>& colours) {
  const auto allowed = [&](Colour pixel) {
    // A fully clear pixel passes whatever its colour. Others must equal a palette entry in all
    // four channels, and since the entries are opaque, a palette red at half strength fails.
    return pixel.a == 0 || std::ranges::count(colours, pixel) > 0;
  };
  return std::ranges::all_of(picture.frames, [&](const Image& frame) {
    return std::ranges::all_of(frame.pixels(), allowed);
  });
}

TEST(LimitedColours, PicturesKeepToTheColoursOfTheirMode) {
  // The folders are named for their modes.
  std::map<std::string, std::vector<Colour>> modes;
  for (const auto& [mode, palette] : kModePalettes) {
    for (const auto& [red, green, blue] : palette.colours) {
      modes[std::string(wordFor(mode))].push_back({red, green, blue, kOpaque});
    }
  }
  Library library(readSources(KABLUMERS_SOURCE "/assets/art"));

  for (const auto& [mode, colours] : modes) {
    int checked = 0;
    for (const Definition* definition : library.definitions()) {
      if (definition->folder != mode || definition->line.keyword() != "picture") continue;
      EXPECT_TRUE(keepsTo(library.picture(definition->key), colours)) << definition->name;
      ++checked;
    }
    // A folder that was renamed or emptied would otherwise pass without a single picture checked.
    EXPECT_GT(checked, 0) << mode;
    EXPECT_TRUE(keepsTo(library.picture("sStageGridless"), colours)) << "the ground of " << mode;
  }
  // These are named one by one because the loop above goes by folder, and they have to fit the
  // 1bit palette too.
  for (const char* borrowed : {"sSquaresCGA", "sBlueBlockOutlineCGA", "sWhiteParticle"}) {
    EXPECT_TRUE(keepsTo(library.picture(borrowed), modes.at("1bit"))) << borrowed;
  }
}

}  // namespace
}  // namespace kablumers::bake
