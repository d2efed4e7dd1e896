#pragma once

#include "frontend/keyboard/keyboard_title.h"

namespace kablumers {

/// The title menu from before the touch title: it stays in its room, and only its full layout knows
/// a switch press.
class SupersededTitle : public KeyboardTitle {
 public:
  using KeyboardTitle::KeyboardTitle;
  void create() override { begin(); }

 protected:
  void switchPressed() final;
  /// A switch press in the full layout while the gem mode is not open.
  virtual void switchWithoutGems() {}
};

/// object214: version 1.3, with F8 for the test stage.
class TitleBeforeExtend : public SupersededTitle {
 public:
  TitleBeforeExtend() : SupersededTitle({.version = "1.3"}) {}

 private:
  void readShortcuts() override;
};

/// object215: version 1.3, which looks for a plain 1 where the extend marker is kept.
class TitleBeforeMarker : public SupersededTitle {
 public:
  TitleBeforeMarker() : SupersededTitle({.version = "1.3"}) {}
  void create() override;

 private:
  void switchWithoutGems() override;
};

/// oTitleScreenObject_old: has a CREDITS row once the ending was reached, F8 for the first extend
/// stage, and a way to the extend title whether that is open or not.
class TitleWithCredits : public SupersededTitle {
 public:
  TitleWithCredits();
  void create() override;

 private:
  void switchWithoutGems() override;
  void readShortcuts() override;
};

}  // namespace kablumers
