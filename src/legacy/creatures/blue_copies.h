#pragma once

#include "play/creatures/active_creature.h"

namespace kablumers {

/// oBluePlayerFucked: a blue creature steered by the raw keys of the numeric keypad, which also
/// push it through walls.
class KeypadBlue : public ActiveCreature {
 public:
  KeypadBlue();

  void step() override;
  void collide() override { meetOthers(); }

 private:
  InputFlags keypadAsFlags() const;
};

/// object136: the blue creature of a time with three colours, five graphics modes and one view.
class EarlyBlue : public ActiveCreature {
 public:
  EarlyBlue();

  void step() override {}  ///< It takes its turn after everyone else.
  void collide() override;
  void endStep() override;

  bool temppause = false;  ///< A superseded pause has just ended.

 private:
  Steering steering() const override;
  bool mayAct() const override { return true; }
  void switchCreature(CycleWay way) override;
  void showPose(Pose pose) override;
  std::string_view burstPicture() const override;

  int hopskip_ = 0;  ///< One more than the steps since it last stood.
};

}  // namespace kablumers
