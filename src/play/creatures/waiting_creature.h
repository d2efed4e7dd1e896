#pragma once

#include <optional>
#include <span>

#include "play/creatures/creature.h"
#include "play/free_fall.h"

namespace kablumers {

struct WaitingTraits;

/// The creature that holds a colour's place while the player steers another.
class WaitingCreature : public Creature {
 public:
  explicit WaitingCreature(CreatureColour colour);

  void create() override;
  void step() override;
  void collide() override;

  bool switcher = false;  ///< It becomes the active creature as soon as it stands.
  FreeFall fall;

 private:
  Facing firstFacing() const;
  void tryTakeControl();
  void passTime();
  /// Comes to rest if it stands, and shows the pose that fits.
  void settle();
  void perish();
  void liftOutOfBlocks();

  const WaitingTraits& traits_;
  int waittimer_ = 0;  ///< Steps until its next idle animation.
  bool idling_ = false;
};

/// oDummyParent by itself: an early red waiting creature, which never idles and cannot die.
class BareWaitingCreature : public Object {
 public:
  void create() override;
  void step() override;

  Facing face = Facing::right;
  bool switcher = false;

 private:
  FreeFall fall_;
};

/// Sets `switcher` on the waiting creatures of the first of these colours that has any.
std::optional<CreatureColour> giveControlToFirstOf(Game& game,
                                                   std::span<const CreatureColour> colours);

}  // namespace kablumers
