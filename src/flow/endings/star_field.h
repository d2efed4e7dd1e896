#pragma once

#include "flow/endings/drifter.h"

namespace kablumers {

/// oStarFieldStar: drifts off to the left.
class Star : public Drifter {
 public:
  void create() override;
  void step() override;
};

/// Fills the play area's width with stars, from the top of the room down to `bottom`.
void scatterStars(Game& game, int count, int bottom);

/// In three steps out of four, adds a star beyond the right edge. `sinking` lets it lie somewhat
/// below the play area's height, for a sky that thins out downward.
void feedStarField(Game& game, bool sinking);

}  // namespace kablumers
