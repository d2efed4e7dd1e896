/*
 * Gives active and waiting creatures their shared box, pictures, death and ways of being pushed
 * aside. Subclasses decide when to call these, and must act on the answer of die() themselves.
 */
#include "play/creatures/creature.h"

#include "play/creatures/movement.h"
#include "play/hazards/hazard.h"
#include "play/terrain/debris.h"

namespace kablumers {

void Creature::create() {
  setMask(kCreatureBox);
  setPicture(defaultCreaturePicture(colour_));
  animationSpeed = 0;  // The frame comes from `spriteimage`.
}

void Creature::showPose(Pose pose) {
  if (const auto name = creaturePicture(colour_, pose, face, global().gamegraphics)) {
    setPicture(*name);
  }
}

std::string_view Creature::burstPicture() const {
  return deathBurstPicture(colour_, global().gamegraphics);
}

bool Creature::inDeadlyTouch() const {
  if (justborn > 0) return false;
  return std::ranges::any_of(game().instances().allIn(box(), Kind::hazard), [](Instance* touched) {
    return !dynamic_cast<const Hazard&>(*touched).flagnone;
  });
}

bool Creature::die() {
  constexpr int kParticles = 16;
  throwDebris(game(), position() + kUp * 8, kParticles, burstPicture());
  game().playEffect(Effect::sndCrash);
  destroy();
  // Asked after destroy(), so that the creature that has just died does not count.
  return !game().exists(kinds().active);
}

// Tests again before each pixel, so it stops as soon as it is free. An overlap of 10 pixels is
// still 6 deep after one call.
void Creature::pushOutOf(Kind family, Point way) {
  constexpr int kMostPixels = 4;
  for (int pixel = 0; pixel < kMostPixels && touches(family); ++pixel) moveBy(way);
}

// A block at exactly the same x pushes neither way.
void Creature::giveWayTo(Kind blocks) {
  forEachTouching(blocks, [&](const Instance& block) {
    if (block.x() < x()) pushOutOf(blocks, kRight);
    if (block.x() > x()) pushOutOf(blocks, kLeft);
  });
}

}  // namespace kablumers
