#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oSpritesy: a strip under a player's feet that tells what is there. A room has only one.
class FootSensor : public Object {
 public:
  /// The room's sensor, which is made at `at` if there is none.
  static FootSensor& of(Game& game, Point at);

  void create() override;
  void step() override;
  void collide() override;

  int hvel = 0;  ///< The speed of the horizontal platform that it touches, if any.
  int vvel = 0;  ///< Likewise of the vertical one.
  bool onladder = false;
  bool semisolid = false;  ///< It touches a floor and a ladder at once.
};

}  // namespace kablumers
