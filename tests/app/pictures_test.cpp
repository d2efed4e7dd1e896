/*
 * Holds the baked pictures against the names that the game uses. One test scans the source tree
 * for quoted picture names, one builds the kit hero's names from their parts, and one looks for
 * pictures with nothing drawn in them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "engine/files.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

// Names that are put together from a stem and a suffix are resolved by the tests of play's looks,
// and the kit hero's below.
TEST(Pictures, EveryNameInTheSourcesIsBaked) {
  // Matches a whole string literal that starts with s and a capital or digit, so "sWhiteParticle"
  // is taken and "score" is not. Group 1 is the name without its quotes.
  const std::regex pictureName(R"re("(s[A-Z0-9]\w*)")re");
  const std::vector<std::string> stems{"sTamsel",       "sPinkPlayer",  "sGreenPlayer",
                                       "sBluePlayer",   "sRedKablumer", "sGreenKablumer",
                                       "sBlueKablumer", "sVorst"};
  int names = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KABLUMERS_SOURCE "/src")) {
    if (!entry.is_regular_file()) continue;
    const std::string source = readFile(entry.path());
    for (std::sregex_iterator match(source.begin(), source.end(), pictureName), end; match != end;
         ++match) {
      const std::string name = (*match)[1];
      if (std::ranges::count(stems, name) > 0) continue;
      EXPECT_TRUE(testContent().pictures.pictures.contains(name)) << name << " in " << entry.path();
      ++names;
    }
  }
  // Without this the test would pass if the scan found no name at all.
  EXPECT_GT(names, 0);
}

TEST(Pictures, TheKitHeroHasEveryPoseBothWays) {
  // Five poses on two sides make ten names, from sVorstStillLeft to sVorstSwingRight.
  for (const char* pose : {"Still", "Walk", "Jump", "Throw", "Swing"}) {
    for (const char* side : {"Left", "Right"}) {
      const std::string name = std::string("sVorst") + pose + side;
      EXPECT_TRUE(testContent().pictures.pictures.contains(name)) << name;
    }
  }
}

TEST(Pictures, NoneIsBlank) {
  for (const auto& [name, picture] : testContent().pictures.pictures) {
    EXPECT_FALSE(picture.opaqueBounds().empty()) << name;
  }
}

}  // namespace
}  // namespace kablumers
