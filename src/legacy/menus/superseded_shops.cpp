/*
 * Derives three sets of shop rules as a chain, each starting from the one before, so a change to
 * shopBeforeDisks() carries through to the other two.
 */
#include "legacy/menus/superseded_shops.h"

namespace kablumers {

ShopRules shopBeforeDisks() {
  ShopRules rules{
      .top = 58, .pitch = 20, .returnAt = {64, 218}, .coinsInTheGame = 10, .knowsJapanese = false};
  std::erase_if(rules.modes, [](const GraphicsMode& row) { return row.marker && row.cost == 0; });
  return rules;
}

ShopRules shopBeforeSecondaryModes() {
  ShopRules rules = shopBeforeDisks();
  for (GraphicsMode& row : rules.modes) row.secondary = false;
  return rules;
}

ShopRules firstShop() {
  ShopRules rules = shopBeforeSecondaryModes();
  std::erase_if(rules.modes, [](const GraphicsMode& row) { return row.marker != nullptr; });
  // Relies on the winter row still being in the list, and so on its having no marker.
  std::ranges::find(rules.modes, Graphics::winter, &GraphicsMode::mode)->cost = 2;
  rules.pitch = 24;
  rules.returnAt.y = 206;
  rules.coinsInTheGame = 9;
  return rules;
}

}  // namespace kablumers
