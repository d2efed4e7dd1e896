/*
 * Carries out an instance's changes of place, mask and depth, telling its world's instances of
 * them, and advances its picture's frames.
 */
#include "engine/instance.h"

#include "engine/world.h"

namespace kablumers {

void Instance::draw(Canvas& canvas) {
  if (picture_) canvas.sprite(*picture_, position_, {.frame = frame});
}

void Instance::destroy() { world_->instances().remove(*this); }

void Instance::wake() { world_->instances().enrol(*this, Phase::step); }

void Instance::moveTo(Point position) {
  const Box before = box();
  position_ = position;
  if (!before.empty()) world_->instances().reshaped(*this, before);
}

void Instance::setMask(const Box& mask) {
  // Taken before the mask changes, because reshaped() is given the old box.
  const Box before = box();
  mask_ = mask;
  world_->instances().reshaped(*this, before);
}

void Instance::fitMaskToPicture() { setMask(picture_ ? picture_->opaqueBounds() : Box()); }

void Instance::setPicture(std::string_view name) { picture_ = &world_->artwork().picture(name); }

void Instance::setDepth(int depth) {
  depth_ = depth;
  world_->instances().reshaped(*this, box());
}

void Instance::animate() {
  if (!picture_ || animationSpeed == 0) return;
  // Sums such as five times 0.2 fall a hair short of the whole frame that they stand for.
  constexpr double kTolerance = 1e-9;
  frame += animationSpeed;
  if (const double whole = std::rint(frame); std::abs(frame - whole) < kTolerance) frame = whole;
  const int frameCount = std::max(picture_->frameCount(), 1);
  if (frame < frameCount) return;
  // Keeps the fraction, so the speed stays even: of 4 frames, 4.5 becomes 0.5.
  frame = std::fmod(frame, frameCount);
  // Comes last, so that it finds the frame already wrapped round.
  animationEnd();
}

}  // namespace kablumers
