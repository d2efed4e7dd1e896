#pragma once

#include <optional>

#include "play/creatures/active_creature.h"

namespace kablumers {

/// oIndicator: the arrow over a new active creature. Seen or not, it leads the play view, and runs
/// ahead of it while the player pans.
class Marker : public Object {
 public:
  void create() override;
  void step() override;
  void endStep() override;

  Handle<ActiveCreature> owner;

 private:
  void pan(const InputFlags& input);

  int timer_ = 60;  ///< Steps until it hides.
};

/// oFakeIndicator: leads the play view instead of the marker while the stage is touched.
class DragTarget : public Object {
 public:
  void create() override;
  void step() override;
};

/// oIndicator2: follows the marker, or holds still after a press of 8.
class CinemaCamera : public Object {
 public:
  void step() override;

 private:
  bool following_ = true;
};

}  // namespace kablumers
