/*
 * Supplies the steps that the jumping players share, built on one-pixel moves and the `yjump_`
 * budget that the derived class sets.
 */
#include "legacy/kit/adventurer.h"

namespace kablumers {

void Adventurer::create() {
  setDepth(depth::creature);
  animationSpeed = 0.3;
  source_ = position();
  FootSensor::of(game(), position());
}

bool Adventurer::climbAir(double pixels) {
  for (int left = repeatCount(pixels); left > 0; --left) {
    // A blocked move ends the climb without spending height, so the caller can tell a ceiling from
    // a finished step.
    if (yjump_ <= 0 || !tryMove(kUp)) return false;
    --yjump_;
  }
  return true;
}

void Adventurer::notePush(bool left, bool right) {
  tryinggo_ = left ? kLeft : Point();
  // Right wins if both sides are held.
  if (right) tryinggo_ = kRight;
}

void Adventurer::returnIfFallenOut() {
  constexpr int kDeepest = 80;
  if (y() > game().room().size.height + kDeepest) moveTo(source_);
}

void Adventurer::checkHealth() {
  if (hp <= 0) scrDeath();
  hp = std::min(hp, maxhp);
}

void Adventurer::scrDeath() {
  destroy();
  game().sound.play(nameOf(Effect::sndCoin));
}

}  // namespace kablumers
