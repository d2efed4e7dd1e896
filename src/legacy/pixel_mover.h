#pragma once

#include "foundation/object.h"

namespace kablumers {

/// The base of the figures that feel their way along the walls, pixel by pixel.
class PixelMover : public Object {
 protected:
  /// Makes a move unless it would end in a wall, and says whether it did.
  bool tryMove(Point offset) {
    if (touches(Kind::oSolid, offset)) return false;
    moveBy(offset);
    return true;
  }

  /// Goes so many pixels one way, or up to a wall. Says whether it went all the way.
  bool slide(Point way, int pixels) {
    for (; pixels > 0; --pixels) {
      if (!tryMove(way)) return false;
    }
    return true;
  }
};

}  // namespace kablumers
