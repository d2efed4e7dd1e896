/*
 * Walks each goblin sideways until it reaches or passes its target and then has it look up, and
 * throws each burst gem upward at a random slant.
 */
#include "flow/endings/gem_figures.h"

#include "foundation/depths.h"

namespace kablumers {

void Walker::create() {
  setDepth(depth::creature);
  setPicture(part_.walking);
  animationSpeed = kWalkingSpeed;
}

void Walker::step() {
  if (!arrived()) moveBy({part_.hvel, 0});
  // Asked again after the move, so the picture changes in the very step of arrival.
  if (!arrived()) return;
  setPicture(part_.lookingUp);
  animationSpeed = part_.lookingUpSpeed;
}

void BurstGem::create() {
  setDepth(depth::piece);  // Behind the ground.
  pickFrameOf("sFakeGem");
  const auto between = [this](double low, double high) {
    return low + game().random.real(high - low);
  };
  const double across = between(-1.5, 2);
  const double upward = between(5, 8);
  launch(across, -upward);
}

}  // namespace kablumers
