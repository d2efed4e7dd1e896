/*
 * Moves scraps by a speed of their own: a fading rise, then a fall that grows by a factor each
 * step until they are below the room. The throw functions create particles and then replace their
 * picture, and for rubble the frame too.
 */
#include "play/terrain/debris.h"

#include "foundation/depths.h"

namespace kablumers {

void Debris::create() {
  Random& random = game().random;
  vvel_ = random.whole(-10, -4);
  hvel_ = random.whole(-traits_.fastestLeft, traits_.fastestLeft + 1);
  y_ = y();
  animationSpeed = 0;
  frame = random.real(5) > 2 ? 0 : 1;
  setDepth(depth::particle);
  const bool white = traits_.whiteIn1Bit && global().gamegraphics == Graphics::bit1;
  setPicture(white ? "sWhiteParticle" : "sDarkBlueParticle");
}

void Debris::step() {
  constexpr double kRiseFactor = 0.8;
  constexpr double kSlowestRise = -0.8;
  constexpr double kFirstFall = 0.6;
  constexpr int kGoneBelowRoom = 20;
  y_ += vvel_;
  moveTo(pixelAt(x() + hvel_, y_));
  vvel_ *= vvel_ < 0 ? kRiseFactor : traits_.fallFactor;
  // Shrinking by 0.8 never reaches zero, so a slow rise is turned into a fall here: from -4 the
  // speed passes -0.84 and -0.67, and the latter becomes 0.6.
  if (vvel_ < 0 && vvel_ > kSlowestRise) vvel_ = kFirstFall;
  if (y_ > game().room().size.height + kGoneBelowRoom) destroy();
}

void throwDebris(Game& game, Point from, int count, std::string_view picture) {
  for (int i = 0; i < count; ++i) game.create(Kind::oParticle, from).setPicture(picture);
}

void throwRubble(Game& game, Point from, int count, std::string_view picture) {
  for (int i = 0; i < count; ++i) {
    Instance& particle = game.create(Kind::oParticle, from);
    particle.setPicture(picture);
    particle.frame = game.random.real(200);
  }
}

}  // namespace kablumers
