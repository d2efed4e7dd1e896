#pragma once

#include "foundation/object.h"
#include "play/creatures/colour_kinds.h"
#include "play/creatures/creature_looks.h"

namespace kablumers {

/// What active and waiting creatures have in common.
class Creature : public Object {
 public:
  /// Birth immunity is counted in 24ths, so that it runs out on an exact step.
  static constexpr int kFullImmunity = 24;

  explicit Creature(CreatureColour colour) : colour_(colour) {}
  void create() override;

  CreatureColour colour() const { return colour_; }

  Facing face = Facing::right;
  int justborn = 0;  ///< Hazards do no harm while this is above 0.

 protected:
  static constexpr double kIdleFramesPerStep = 0.33;
  static constexpr int kLastIdleFrame = 39;

  const ColourKinds& kinds() const { return kindsOf(colour_); }
  /// In a mode without such a picture it keeps the one it has.
  virtual void showPose(Pose pose);
  virtual std::string_view burstPicture() const;
  void ageImmunity(int amount) { justborn = std::max(justborn - amount, 0); }
  /// Whether a hazard kills it now.
  bool inDeadlyTouch() const;
  /// Bursts and is gone. Says whether its colour is left without an active creature.
  bool die();
  /// Gives way, by a few pixels at most, for as long as it overlaps a family.
  void pushOutOf(Kind family, Point way);
  /// The same, away from each of these blocks that it overlaps.
  void giveWayTo(Kind blocks);

  /// Hands its place, facing and picture to a new creature, and is gone.
  template <class Successor>
  Successor& turnInto(Kind kind) {
    destroy();
    auto& successor = game().create<Successor>(kind, position());
    successor.face = face;
    successor.setPicture(picture());
    return successor;
  }

  double spriteimage = 0;  ///< The frame counter, which runs on across changes of pose.

 private:
  CreatureColour colour_;
};

}  // namespace kablumers
