#pragma once

#include "legacy/kit/foot_sensor.h"
#include "legacy/kit/piece.h"
#include "play/creatures/creature_looks.h"

namespace kablumers {

/// What the kit's two jumping players have in common: hit points, a foot sensor, and a place to
/// come back to.
class Adventurer : public PixelMover {
 public:
  void create() override;

  /// The side that it pushes toward, if any.
  Point tryinggo() const { return tryinggo_; }

  int hp = 3;
  int maxhp = 4;
  Facing face = Facing::right;

 protected:
  static Point wayOf(Facing side) { return side == Facing::left ? kLeft : kRight; }

  FootSensor& sensor() const { return FootSensor::of(game(), position()); }
  /// Moves up for as long as the jump's height lasts. Says whether it made every move.
  bool climbAir(double pixels);
  void notePush(bool left, bool right);
  void returnIfFallenOut();
  void checkHealth();
  void scrDeath();

  bool walking_ = false;
  bool jumping_ = false;
  int yjump_ = 0;  ///< Pixels of rise left.

 private:
  Point tryinggo_;
  Point source_;
};

}  // namespace kablumers
