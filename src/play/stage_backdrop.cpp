/*
 * Picks the stage background from two tables, by graphics mode and grid switch, and decides
 * whether it is pinned.
 */
#include "play/stage_backdrop.h"

#include "foundation/looks.h"

namespace kablumers {
namespace {

using enum Graphics;

constexpr std::string_view kGridless = "sStageGridless";

constexpr Looks kWithoutGrid{kGridless,
                             {{bit8, "sBackground8"},
                              {neon, "sBackgroundNeon"},
                              {grass, "sBackgroundGrass"},
                              {dungeon, "sBackgroundDungeon"},
                              {shadow, "sBackgroundShadow"}}};
// Adds the modes in which the grid switch matters: bit16 has sBackground16 with the grid and falls
// back to sStageGridless without it, while neon looks the same either way.
constexpr Looks kWithGrid = kWithoutGrid.with({{normal, "sStageGrid"},
                                               {winter, "sStageGrid"},
                                               {other, "sStageGrid"},
                                               {bit16, "sBackground16"}});

/// These are scenes the size of the view, not patterns.
constexpr std::array kPinnedModes{bit8, neon, grass, shadow};

}  // namespace

void setStageBackdrop(Game& game) {
  const Graphics mode = game.global.gamegraphics;
  const Looks& looks = game.global.grid == Switch::off ? kWithoutGrid : kWithGrid;
  game.backdrop.picture = &game.artwork().picture(looks[mode]);
  // A count above 0 means that the mode is listed.
  game.backdrop.pinned = std::ranges::count(kPinnedModes, mode) > 0;
}

}  // namespace kablumers
