/*
 * Looks up rows of the mode table and decides from the save file whether a mode is shown, owned or
 * affordable.
 */
#include "frontend/graphics_modes.h"

#include <algorithm>

namespace kablumers {

bool GraphicsMode::offered(const IniFile& file) const {
  if (secondary) {
    return graphicsMode(Graphics::cga).owned(file) || graphicsMode(Graphics::bit16).owned(file);
  }
  return !marker || marker->isSet(file);
}

bool GraphicsMode::owned(const IniFile& file) const {
  return cost == 0 || file.number(save::owned(mode)) == 1;
}

bool GraphicsMode::buy(IniFile& file) const {
  const double coins = file.number(save::coincount);
  // Exactly enough will do: 2 coins against a cost of 2 leave 0. Ownership is not checked here, so
  // callers must ask owned() first.
  if (coins < cost) return false;
  file.write(save::coincount, coins - cost);
  file.write(save::owned(mode), 1);
  return true;
}

const GraphicsMode& graphicsMode(Graphics mode) {
  const auto row = std::ranges::find(kGraphicsModes, mode, &GraphicsMode::mode);
  return row == kGraphicsModes.end() ? kGraphicsModes.front() : *row;
}

}  // namespace kablumers
