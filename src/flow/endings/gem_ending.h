#pragma once

#include "flow/scene.h"
#include "foundation/input_reader.h"

namespace kablumers {

/// oGemEndGame: once the red walker has arrived, sends up a burst of gems and lets the view climb
/// after them. Its picture is the ground from which they rise.
class GemEnding : public Object {
 public:
  void create() override;
  void step() override;

 private:
  void burst();

  InputFlags input_;
  int stepsSinceArrival_ = -1;
};

/// oThe_End_Gems: the picture at the top of the sky.
class GemEndPicture : public Scene {
 public:
  void create() override;
};

RoomSetup gemEndingRoom();

}  // namespace kablumers
