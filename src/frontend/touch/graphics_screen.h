#pragma once

#include "frontend/graphics_modes.h"
#include "frontend/touch/touch_button.h"

namespace kablumers {

/// oGraphicsAndroidNew: a button for each graphics mode on offer, above the player's coins.
class GraphicsScreen : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  int coincount_ = 0;
  int unlockedcoincount_ = 0;
};

/// oGraphicsIndivButton: selects its mode if that is owned, and otherwise tries to buy it.
class GraphicsButton : public TouchButton {
 public:
  void create() override { show("sGraphicsIndivButton"); }
  void inputEvents() override;
  void draw(Canvas& canvas) override;

  const GraphicsMode* type = &kGraphicsModes.front();
  bool unlocked = true;
};

/// oGraphicsSwitcher: loads the saved graphics mode, and opens the keyboard shop on F11.
class GraphicsSwitcher : public Object {
 public:
  void create() override;
  void step() override;
};

/// oDungeonSwitch: puts its room in the "dungeon" mode without saving that.
class DungeonSwitch : public Object {
 public:
  void create() override { global().gamegraphics = Graphics::dungeon; }
};

}  // namespace kablumers
