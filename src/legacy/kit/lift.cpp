/*
 * Drives the lift by the arrow keys while a player is inside. The collision handler moves the cage
 * and records the move in `going_`, which its roof and floor then copy in their own handlers.
 */
#include "legacy/kit/lift.h"

namespace kablumers {

void Lift::create() {
  constexpr Point kFloor{0, 64};
  KitPiece::create();
  game().create(Kind::oElevatorBit, position());
  game().create(Kind::oElevatorBit, position() + kFloor);
}

void Lift::step() {
  // The collision handler does nothing without a player, so the last move has to be cleared here.
  if (!touches(Kind::oPlayer)) going_ = {};
}

void Lift::collide() {
  forEachTouching(Kind::oPlayer, [&](const Instance& rider) {
    // Both keys together cancel out to zero.
    const int way = int{devices().keyHeld(key::down)} - int{devices().keyHeld(key::up)};
    const Point move = kDown * (way * kKitSpeed);
    going_ = holds(rider) && tryMove(move) ? move : Point();
  });
}

bool Lift::holds(const Instance& rider) const {
  constexpr int kLeftSlack = 4;
  constexpr int kRightMargin = 28;
  constexpr int kEndMargin = 8;
  const Point inside = rider.position() - position();
  const Size size = picture()->size;
  return inside.x >= -kLeftSlack && inside.x <= size.width - kRightMargin &&
         inside.y > kEndMargin &&
         inside.y + rider.picture()->size.height < size.height - kEndMargin;
}

void LiftPart::collide() {
  forEachTouching<Lift>(Kind::oElevatorObject, [&](const Lift& lift) { moveBy(lift.going()); });
}

}  // namespace kablumers
