#include "play/weather/winter.h"

#include "foundation/depths.h"
#include "play/weather/decals.h"

namespace kablumers {

void Winter::create() {
  layDecals(game(), Kind::oSnowImage, x());

  const Size room = game().room().size;
  for (int flakes = room.width / 8 + room.height / 8; flakes > 0; --flakes) {
    const double across = game().random.real(room.width + 64);
    game().create(Kind::oSnowflake, pixelAt(across, game().random.real(room.height - 32)));
  }
}

void Winter::step() {
  if (snowsThisStep_) {
    if (game().random.whole(1, 6) == 6) dropFlake();
    dropFlake();
  }
  snowsThisStep_ = !snowsThisStep_;
}

void Winter::dropFlake() {
  // Flakes drift left as they fall, so the lower right of the room is fed from beyond its edge.
  const Size room = game().room().size;
  const double across = game().random.real(room.width + room.height);
  game().create(Kind::oSnowflake, pixelAt(across, -game().random.real(16)));
}

void Snowflake::create() {
  setPicture("sSnowflake");
  setDepth(depth::particle);
  animationSpeed = 0.25;
  frame = 25;
}

void Snowflake::step() {
  moveBy({-game().random.whole(0, 2), game().random.whole(0, 3)});
  if (y() > game().room().size.height) destroy();
}

void Snowflake::collide() {
  // Nothing asks where a flake is, so it has no mask and stays out of the collision grid.
  if (game().instances().anyIn(Box::at(position(), {1, 1}), Kind::decalRemover)) destroy();
}

}  // namespace kablumers
