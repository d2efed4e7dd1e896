#pragma once

#include "play/hazards/hazard.h"
#include "play/suffixed_looks.h"

namespace kablumers {

/// Fires in one direction at a fixed rhythm. A stage may set its four fields.
class Turret : public Object {
 public:
  Turret(int defaultInterval, Point velocity, const SuffixedLooks* looks)
      : interval(defaultInterval),
        timer(defaultInterval),
        zxvel(velocity.x),
        zyvel(velocity.y),
        looks_(*looks) {}

  void create() override;
  void step() override;

  int interval;  ///< Steps from one shot to the next.
  int timer;     ///< It fires in the step in which this falls below 0.
  int zxvel;     ///< With the next, its bullets' velocity in pixels a step.
  int zyvel;

 private:
  const SuffixedLooks& looks_;
};

/// Flies straight until a stopper or the room's edge ends it. Small steel and breakable blocks let
/// it through, but harmless.
class Bullet : public Hazard {
 public:
  void create() override;
  void step() override;
  void collide() override;
  void draw(Canvas& canvas) override;

  Point velocity;
  Handle<> turret;  ///< It starts inside this stopper, which lets it go.

 private:
  int timeline_ = 0;  ///< Its age in steps.
};

void addTurrets(ObjectRegistry& objects);

}  // namespace kablumers
