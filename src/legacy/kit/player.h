#pragma once

#include "foundation/input_reader.h"
#include "legacy/kit/adventurer.h"

namespace kablumers {

/// oPlayer: the kit's player. It reads the arrow keys and X itself.
class KitPlayer : public Adventurer, public InputHeir {
 public:
  void create() override;
  void step() override;
  void collide() override;

 private:
  void jump();
  void mountLadderFromAbove();
  void walk();
  void fall();
  void choosePicture();
  void climb(const Instance& ladder);

  /// Of rising and of falling. A landing does not reset it.
  double vvel_ = 4;
  bool onladder_ = false;
};

/// oFistCheck: marks for two steps where the player's rise ended.
class HeadProbe : public Object {
 public:
  void step() override {
    if (--timer_ < 0) destroy();
  }

 private:
  int timer_ = 1;
};

}  // namespace kablumers
