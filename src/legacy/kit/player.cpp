/*
 * Drives a platform character: each step applies the sideways push, then the jump, the ladder,
 * walking and falling, and picks the picture from the flags these leave behind. Contact with
 * ladders, lifts and hazards is handled apart from that, in collide(). The two halves meet in
 * onladder_, which climb() sets and step() reads to hold off the fall. One speed, vvel_, serves
 * rising and falling and carries over from one to the other.
 */
#include "legacy/kit/player.h"

#include "legacy/kit/lift.h"
#include "play/creatures/movement.h"

namespace kablumers {
namespace {

constexpr int kJumpKey = 'X';
constexpr int kJumpHeight = 72;
constexpr double kJumpSpeed = 6;
constexpr double kRiseFactor = 0.95;
constexpr double kFallFactor = 1.18;
constexpr double kFastestFall = 8;
constexpr int kClimbingSpeed = 2;

}  // namespace

void KitPlayer::create() {
  Adventurer::create();
  setMask(kCreatureBox);
  choosePicture();
}

void KitPlayer::step() {
  tryMove(kRight * sensor().hvel);
  jump();
  // While a ladder is touched, onladder_ keeps the true that climb() gave it; away from one it is
  // worked out afresh here.
  if (!touches(Kind::oLadder)) mountLadderFromAbove();
  walk();
  if (!jumping_ && !onladder_ && !floorAt(*this, kDown)) fall();
  returnIfFallenOut();
  choosePicture();
  if (x() < 0) moveTo({0, y()});
  checkHealth();
}

void KitPlayer::jump() {
  // The faster the player falls, the further below it looks for floor, so a jump pressed just
  // before landing counts.
  const Point reach = kDown * repeatCount(vvel_);
  if (devices().keyPressed(kJumpKey) && !touches(Kind::oSolid, -reach) &&
      (floorAt(*this, reach) || touches(Kind::oSolid, reach * 2))) {
    jumping_ = true;
    yjump_ = kJumpHeight;
    vvel_ = kJumpSpeed;
  }
  if (!jumping_) return;
  if (devices().keyHeld(kJumpKey)) {
    // From 6 the first step rises at 5.7 and the second at 5.415; the speed never drops below 1
    // while the key is held.
    vvel_ = std::max(vvel_ * kRiseFactor, 1.0);
    if (climbAir(vvel_)) return;
  }
  // Reached when the key is let go or climbAir() gives up. vvel_ stays as it is, so a rise that
  // ends at 5 turns into a fall at 5.9 in the same step.
  jumping_ = false;
  game().create(Kind::oFistCheck, position() + Point{picture()->size.width / 2, 1});
}

void KitPlayer::mountLadderFromAbove() {
  onladder_ = sensor().onladder && devices().keyHeld(key::down);
  if (onladder_) moveBy(kDown * kKitSpeed);
}

void KitPlayer::walk() {
  const bool left = devices().keyHeld(key::left);
  const bool right = devices().keyHeld(key::right);
  if (left) slide(kLeft, kKitSpeed);
  if (right) slide(kRight, kKitSpeed);
  walking_ = left || right;
  if (walking_) face = right ? Facing::right : Facing::left;
  notePush(left, right);
}

void KitPlayer::fall() {
  vvel_ = std::min(vvel_ * kFallFactor, kFastestFall);
  // Goes down bit by bit and tests before each move, so that a fast fall stops on the floor
  // instead of passing it.
  for (int left = repeatCount(vvel_); left > 0 && !floorAt(*this, kDown); --left) moveBy(kDown);
}

void KitPlayer::choosePicture() {
  const Pose pose = walking_ ? Pose::walk : Pose::still;
  setPicture(creaturePicture(CreatureColour::red, pose, face, Graphics::normal).value());
}

void KitPlayer::collide() {
  forEachTouching<Lift>(Kind::oElevatorObject, [&](const Lift& lift) {
    if (lift.rising()) tryMove(lift.going());
  });
  forEachTouching(Kind::oLadder, [&](const Instance& ladder) { climb(ladder); });
  if (touches(Kind::hazard)) scrDeath();
}

void KitPlayer::climb(const Instance& ladder) {
  constexpr std::array<std::pair<int, Point>, 2> kClimbs{
      {{key::up, kUp * kClimbingSpeed}, {key::down, kDown * kKitSpeed}}};
  onladder_ = true;
  for (const auto& [code, move] : kClimbs) {
    if (jumping_ || !devices().keyHeld(code) || !tryMove(move)) continue;
    if (ladder.x() > x()) tryMove(kRight * kKitSpeed);
    if (ladder.x() < x()) tryMove(kLeft * kKitSpeed);
  }
}

}  // namespace kablumers
