#pragma once

#include "foundation/depths.h"
#include "foundation/object.h"
#include "foundation/text.h"
#include "play/stage_start.h"

namespace kablumers {

/// oInGameMainMenu and oInGameStageSelect: the two ways out of a paused stage. Both stand at the
/// play view's corner, and each picture holds its button at its own place in the view.
class PauseButton : public Object {
 public:
  enum class Destination { title, stageList };

  PauseButton(Destination destination, Phrase pictures)
      : destination_(destination), pictures_(pictures) {}

  void create() override {
    setDepth(depth::notice);
    setPicture(pictures_.in(global()));
    fitMaskToPicture();
  }

  void inputEvents() override {
    if (!pointerPressed()) return;
    if (destination_ == Destination::stageList) return goToStageList(game());
    game().goTo(Room::rNewTitleScreen);
  }

 private:
  Destination destination_;
  Phrase pictures_;
};

}  // namespace kablumers
