/*
 * Stocks a star field at the start of a scene and then feeds it from the right, while each star
 * drifts left and removes itself past the left edge.
 */
#include "flow/endings/star_field.h"

#include "foundation/depths.h"

namespace kablumers {

void Star::create() {
  // 1.5 is listed twice to make it twice as likely as each other speed.
  constexpr std::array kSpeeds{0.5, 1.5, 1.5, 2.0, 2.5};
  setDepth(depth::sky);
  pickFrameOf("sStarFieldStar");
  launch(-kSpeeds[game().random.whole(0, std::ssize(kSpeeds) - 1)], 0);
}

void Star::step() {
  Drifter::step();
  if (x() < 0) destroy();
}

void scatterStars(Game& game, int count, int bottom) {
  constexpr int kMargin = 6;
  for (int star = 0; star < count; ++star) {
    game.create(Kind::oStarFieldStar, {game.random.whole(-kMargin, kPlayArea.width + kMargin - 1),
                                       game.random.whole(-kMargin, bottom + kMargin - 1)});
  }
}

void feedStarField(Game& game, bool sinking) {
  constexpr double kChancePercent = 75;
  constexpr int kNearestEntry = 324;
  constexpr int kFurthestEntry = 339;
  const double roll = game.random.real(100);
  if (roll > kChancePercent) return;
  const int x = game.random.whole(kNearestEntry, kFurthestEntry);
  // The roll is at most 75 here, so a sinking sky lowers the star by up to 75 pixels.
  const double y = game.random.real(kPlayArea.height) + (sinking ? roll : 0);
  game.create(Kind::oStarFieldStar, pixelAt(x, y));
}

}  // namespace kablumers
