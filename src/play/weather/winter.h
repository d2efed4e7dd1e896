#pragma once

#include "foundation/object.h"

namespace kablumers {

/// oWinterController: caps the stage with snow and keeps more falling.
class Winter : public Object {
 public:
  void create() override;
  void step() override;

 private:
  void dropFlake();

  bool snowsThisStep_ = true;
};

/// oSnowflake: drifts down and to the left until it is below the room or in a blast.
class Snowflake : public Object {
 public:
  void create() override;
  void step() override;
  void collide() override;
};

}  // namespace kablumers
