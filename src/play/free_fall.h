#pragma once

#include "foundation/object.h"

namespace kablumers {

/// How waiting creatures and gems fall.
struct FreeFall {
  double vvel = 1;

  static bool onGround(const Object& object) { return object.touches(Kind::oSolidParent, kDown); }

  /// One step: it gathers speed and falls pixel by pixel, or rests on the ground.
  void apply(Object& object) {
    constexpr double kFactor = 1.25;
    constexpr double kFastest = 18;
    vvel = std::min(vvel * kFactor, kFastest);
    int pixels = repeatCount(vvel);
    for (; pixels > 0 && !onGround(object); --pixels) object.moveBy(kDown);
    // A fall that ends just on the ground keeps its speed until the next step.
    if (pixels > 0) vvel = 1;
  }
};

}  // namespace kablumers
