#pragma once

#include "legacy/kit/piece.h"

namespace kablumers {

/// A platform or conveyor, whose speed the foot sensor passes on to whoever stands on it.
class Carrier : public KitPiece {
 public:
  explicit Carrier(std::string_view picture, Point speed = {}) : KitPiece(picture), speed_(speed) {}

  Point speed() const { return speed_; }

 protected:
  /// If a player is in its way, moves every player along.
  void shovePlayers();

  Point speed_;
};

/// oBackandForthPlatform: goes right and comes back, resting for a step at either end.
class BackAndForthPlatform : public Carrier {
 public:
  BackAndForthPlatform() : Carrier("sHPlatform", kRight * kKitSpeed) {}
  void step() override;

 private:
  int travelled_ = 0;  ///< Since its last turn.
};

/// oUpandDownPlatform: goes up and comes back, without a rest.
class UpAndDownPlatform : public Carrier {
 public:
  UpAndDownPlatform() : Carrier("sVPlatform", kUp * kKitSpeed) {}
  void step() override;

 private:
  int travelled_ = 0;  ///< Since its last turn.
};

/// oBox: falls, is pushed by the player, and rides conveyors and the lift.
class Crate : public KitPiece {
 public:
  Crate() : KitPiece("sBox") {}

  void step() override;
  void collide() override;

 private:
  void giveWayToPush(Point way);
  void ride(Kind conveyor, Point way);
};

}  // namespace kablumers
