#pragma once

#include "flow/scene.h"

namespace kablumers {

/// oChangeRoomObject: the way into every stage. It lets the coin notices run, shows the stage's
/// title card, and goes to its room.
class ChangeRoom : public Scene {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  bool showsCard() const { return !noticesDue_ && !game().exists(Kind::oCoinAwardObject); }
  void drawCard(Canvas& canvas) const;

  bool noticesDue_ = false;
  int cardSteps_ = 0;
};

}  // namespace kablumers
