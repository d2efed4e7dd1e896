/*
 * Moves the platforms and the crate in units of `kKitSpeed`. Platforms count the distance since
 * their last turn and push along players in their way; the crate falls first and then answers to
 * pushes and conveyors.
 */
#include "legacy/kit/platforms.h"

#include "legacy/kit/lift.h"
#include "legacy/kit/player.h"

namespace kablumers {

void Carrier::shovePlayers() {
  if (!touches(Kind::oPlayer, speed_)) return;
  for (Instance* player : game().all(Kind::oPlayer)) player->moveBy(speed_);
}

void BackAndForthPlatform::step() {
  constexpr int kRange = 224;
  // The 224 pixels take 56 steps of 4, and the turn takes a step without movement.
  if (travelled_ < kRange) {
    moveBy(speed_);
    travelled_ += kKitSpeed;
  } else {
    speed_ = -speed_;
    travelled_ = 0;
  }
  shovePlayers();
}

void UpAndDownPlatform::step() {
  constexpr int kRange = 144;
  // The exact comparison works because 144 is a multiple of 4, reached after 36 steps.
  if (travelled_ == kRange) {
    speed_ = -speed_;
    travelled_ = 0;
  }
  moveBy(speed_);
  travelled_ += kKitSpeed;
  shovePlayers();
}

void Crate::step() {
  constexpr Point kDrop = kDown * kKitSpeed;
  for (int drop = 0; drop < 2 && !floorAt(*this, kDrop); ++drop) moveBy(kDrop);
  giveWayToPush(kLeft);
  giveWayToPush(kRight);
  ride(Kind::oConveyorRight, kRight);
  ride(Kind::oConveyorLeft, kLeft);
}

void Crate::giveWayToPush(Point way) {
  const Point move = way * kKitSpeed;
  const auto pushes = [&](const KitPlayer* player) {
    // Shifting the crate's box back by one move finds a player close behind it.
    return player->tryinggo() == way && player->box().overlaps(box() + -move);
  };
  if (std::ranges::none_of(game().all<KitPlayer>(Kind::oPlayer), pushes)) return;
  if (floorAt(*this, move)) return;
  moveBy(move);
  // A second move makes a push up to 8 pixels a step.
  tryMove(move);
}

void Crate::ride(Kind conveyor, Point way) {
  const Point move = way * kKitSpeed;
  if (!touches(conveyor, kDown * kKitSpeed)) return;
  if (!floorAt(*this, move) && !touches(Kind::oPlayer, move)) moveBy(move);
}

void Crate::collide() {
  forEachTouching<Lift>(Kind::oElevatorObject, [&](const Lift& lift) {
    if (lift.rising()) moveBy(lift.going());
  });
}

}  // namespace kablumers
