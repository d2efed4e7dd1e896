#pragma once

#include "frontend/keyboard/binding_screen.h"

namespace kablumers {

/// The binding screens that ask the player to HOLD a key, though a press will do. They predate the
/// title menu's `glory`, and leave it set.
class HoldToSet : public BindingScreen {
 protected:
  using BindingScreen::BindingScreen;
  void release(TitleMenu& menu) const override { menu.suspension = false; }
};

/// oCorvanaJoystickSetup: binds the buttons of the old joystick interface.
class HoldToSetJoystick : public HoldToSet {
 public:
  HoldToSetJoystick();
  /// In whatever pen was used last, if any was.
  void draw(Canvas& canvas) override;
};

/// oCorvanaKeyboardSetup: in English only, and without Ctrl.
class HoldToSetKeyboard : public HoldToSet {
 public:
  HoldToSetKeyboard();
  void draw(Canvas& canvas) override;
};

}  // namespace kablumers
