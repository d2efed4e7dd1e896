#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "drive/driver.h"
#include "frontend/graphics_modes.h"
#include "platform/video/renderer.h"
#include "support/test_game.h"

namespace kablumers {
namespace {

int brightness(std::uint32_t pixel) {
  return (((pixel >> 16) & 0xff) * 3 + ((pixel >> 8) & 0xff) * 6 + (pixel & 0xff)) / 10;
}

TEST(TitleCredit, TheCreditLineStandsOutOfEveryLogo) {
  // The small lettering under the logo must differ in shade from what lies under it: dark on a
  // pale ribbon, or light on a dark sky.
  const Box credit{176, 66, 120, 7};
  for (const GraphicsMode& look : kGraphicsModes) {
    SCOPED_TRACE(wordFor(look.mode));
    TestGame game;
    game.global.gamegraphics = look.mode;
    std::ostringstream printed;
    Driver driver(game, printed);
    std::istringstream script{
        "show oTitleScreenObject rTitleScreen\ncreate oTitleScreenTitle 0 0\nstep 30\n"};
    driver.run(script, "title");
    Renderer renderer(game.content());
    renderer.draw(game.drawList());
    std::vector<int> shades;
    for (int y = credit.top; y < credit.bottom(); ++y) {
      for (int x = credit.left; x < credit.right(); ++x) {
        shades.push_back(brightness(renderer.frame().row(y)[x]));
      }
    }
    std::ranges::sort(shades);
    const int darkest = shades[shades.size() / 20];
    const int lightest = shades[shades.size() * 19 / 20];
    EXPECT_GE(lightest - darkest, 64) << "from " << darkest << " to " << lightest;
  }
}

}  // namespace
}  // namespace kablumers
