#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "drive/driver.h"
#include "foundation/palettes.h"
#include "platform/video/renderer.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

// Pictures that no look of few colours has a version of: blasts, a beam, and bullets made faint
// by the steel that they start on.
constexpr std::string_view kFullColours =
    "empty 320 240\nbegin 1 0 0 0 0\n"
    "create oKablumion 40 60\ncreate oKablumionGreen 130 60\ncreate oKablumionPink 240 80\n"
    "create oLazerBit 296 0\n"
    "create oSteelBlock 100 180\ncreate oBullet 100 180\ncreate oBullet 160 180\nstep 2\n";

std::uint32_t packed(Colour colour) { return colour.red << 16 | colour.green << 8 | colour.blue; }

/// The colours of a part of a frame, without alpha.
std::set<std::uint32_t> coloursIn(const Bitmap& frame, const Box& part, bool inside) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < frame.size().height; ++y) {
    for (int x = 0; x < frame.size().width; ++x) {
      if (part.contains({x, y}) == inside) colours.insert(frame.row(y)[x] & 0xffffff);
    }
  }
  return colours;
}

TEST(StageColours, ALookOfFewColoursShowsTheWholePlayViewInThemAndNothingElse) {
  for (const auto& [mode, palette] : kModePalettes) {
    SCOPED_TRACE(wordFor(mode));
    TestGame game;
    game.global.gamegraphics = mode;
    std::ostringstream printed;
    Driver driver(game, printed);
    std::istringstream script{std::string(kFullColours)};
    driver.run(script, "colours");
    ASSERT_TRUE(game.exists(Kind::oBullet));

    Renderer renderer(game.content());
    renderer.draw(game.drawList());
    const Box port = game.drawList().display.shownPort(game.playView().port);
    std::set<std::uint32_t> allowed;
    for (const Colour colour : palette.colours) allowed.insert(packed(colour));
    const std::set<std::uint32_t> shown = coloursIn(renderer.frame(), port, true);
    EXPECT_TRUE(std::ranges::includes(allowed, shown));
    EXPECT_EQ(shown, allowed) << "every colour has a part in the blasts";
    // The console around the view keeps its own colours.
    EXPECT_FALSE(std::ranges::includes(allowed, coloursIn(renderer.frame(), port, false)));

    game.enter(Room::rNewTitleScreen);
    game.run();
    EXPECT_EQ(game.drawList().display.palette, nullptr);
  }
}

}  // namespace
}  // namespace kablumers
