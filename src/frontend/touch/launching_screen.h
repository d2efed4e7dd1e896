#pragma once

#include "foundation/object.h"

namespace kablumers {

/// A screen from which a stage can be started: the console slides up over it, and the change room
/// follows.
class LaunchingScreen : public Object {
 public:
  /// Unlocks the menu and stops the music.
  void create() override;
  void step() override;
  void drawOverlay(Canvas& canvas) override;

  /// Locks the menu and starts the stage that the globals name.
  void launch();

 private:
  bool going_ = false;
  int goingtimer_ = 32;  ///< Steps until the console covers the screen.
};

}  // namespace kablumers
