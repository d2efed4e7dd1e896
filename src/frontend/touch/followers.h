#pragma once

#include <optional>

#include "foundation/object.h"

namespace kablumers {

/// oNewLevelTouch: what the view of the normal list follows. It jumps to a press and is flung on by
/// the drag that ends at the release.
///
/// The view does not centre it but keeps it where it was pressed. So a tap scrolls nothing, and a
/// drag scrolls by the length of the fling wherever on the screen it begins.
class DragFollower : public Object {
 public:
  void create() override;
  void inputEvents() override;
  void endStep() override;

 private:
  void grab();
  void fling();

  std::optional<int> pressedAt_;  ///< In the room, while a drag is under way.
  int heightOnCanvas_ = kWindow.height / 2;
};

/// oLevelTouch: stands at the pointer while that is held down.
class PointerFollower : public Object {
 public:
  void inputEvents() override {
    if (devices().mouseHeld()) moveTo(world().pointer());
  }
};

}  // namespace kablumers
