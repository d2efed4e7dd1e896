#pragma once

#include "legacy/kit/piece.h"

namespace kablumers {

/// oElevatorObject: a cage that the arrow keys drive while the player is inside.
class Lift : public KitPiece {
 public:
  Lift() : KitPiece("sElevator") {}

  void create() override;
  void step() override;
  void collide() override;

  /// Its last move; none without a rider.
  Point going() const { return going_; }
  bool rising() const { return going_.y < 0; }

 private:
  bool holds(const Instance& rider) const;

  Point going_;
};

/// oElevatorBit: the lift's roof or floor.
class LiftPart : public KitPiece {
 public:
  LiftPart() : KitPiece("sElevatorBit") {}
  void collide() override;
};

}  // namespace kablumers
