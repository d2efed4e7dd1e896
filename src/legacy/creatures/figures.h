#pragma once

#include "legacy/pixel_mover.h"
#include "play/creatures/creature.h"

namespace kablumers {

/// oWhitePlayer: the blue creature's blinking mirror image, across the middle of the room.
class MirrorFigure : public Object {
 public:
  void create() override;
  void step() override;

 private:
  void takeMirroredPlace();

  int flashtimer_ = 0;  ///< The step of its blink.
};

/// oGreenDummyJump: one of the crowd that bounces across a stage in cinema mode. At a wall the red
/// and green ones blast, and the blue ones come to rest.
class CinemaFigure : public PixelMover {
 public:
  void create() override;
  void step() override;

 private:
  void fall();
  void rise();
  void moveOn();
  void rest();

  double vvel_ = 0;  ///< Negative while it rises.
  int hvel_ = 0;
  int jumpbegin_ = 0;  ///< The speed of each bounce.
  bool metWall_ = false;
  bool stopped_ = false;
};

/// oRealPlayerIdle: the red creature's idle animation by itself, which gives way to blue blocks.
class IdleFigure : public Creature {
 public:
  IdleFigure() : Creature(CreatureColour::red) {}

  void create() override;
  void collide() override { giveWayTo(Kind::oBlueBlock); }
};

/// oRealPlayerEmbryo: hatches into a red active creature.
class Embryo : public Object {
 public:
  void create() override;
  void step() override;

 private:
  int timer_ = 10;
};

}  // namespace kablumers
