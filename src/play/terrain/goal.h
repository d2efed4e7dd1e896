#pragma once

#include "play/piece.h"

namespace kablumers {

/// oTarget: clears the stage when an active creature stands on it.
class Goal : public Fixture {
 public:
  Goal();
  void step() override;

 protected:
  explicit Goal(const Looks* looks) : Fixture(kPanel, looks) {}
  void watchForClear(bool open, Point winOffset);

 private:
  bool cleared_ = false;
};

/// oGemTarget: a goal that opens once its three slots hold gems.
class GemGoal : public Goal {
 public:
  static constexpr int kSlots = 3;

  GemGoal();
  void step() override;

  void receiveGem();
  int gemstoget() const { return gemstoget_; }

 private:
  int gemstoget_ = kSlots;
  int signalflare_ = 0;  ///< Slot flashes still to show.
};

}  // namespace kablumers
