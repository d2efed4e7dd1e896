/*
 * Lays grass from the controller's x and scatters clouds, each of which removes itself if it lands
 * on another.
 */
#include "play/weather/summer.h"

#include "foundation/depths.h"
#include "play/weather/decals.h"

namespace kablumers {

void Summer::create() {
  constexpr int kOverhang = 32;
  constexpr double kSkyShare = 0.6;
  layDecals(game(), Kind::oGrassImage, x());

  Random& random = game().random;
  const Size room = game().room().size;
  // A room of 640 by 480 gets 3 to 26 clouds, before those that overlap are dropped.
  const int clouds = 3 + static_cast<int>(random.real(room.width + room.height) / 48);
  for (int cloud = 0; cloud < clouds; ++cloud) {
    const double across = random.real(room.width + 2 * kOverhang);
    const double down = random.real(room.height * kSkyShare);
    game().create(Kind::oClouds, pixelAt(across - kOverhang, down - kOverhang));
  }
}

void Cloud::create() {
  setPicture("sClouds");
  fitMaskToPicture();
  setDepth(depth::sky);
  frame = game().random.real(100);
  if (touches(Kind::oClouds)) destroy();
}

}  // namespace kablumers
