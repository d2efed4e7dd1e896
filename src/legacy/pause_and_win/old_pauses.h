#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// What the two superseded pauses share: they switch everything else off and cover view 0.
class OldPause : public Object {
 public:
  void create() override;
  void draw(Canvas& canvas) override;

 protected:
  void pause();
  void resume();

  InputFlags input_;
  bool paused_ = false;
};

/// oGemPauseController: a pause with a menu for the keyboard.
class MenuPause : public OldPause {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  /// Adds SKIP STAGE to the menu. Skipping was withdrawn, so nothing in the game sets this.
  bool canskiplevel = false;

 private:
  enum class Entry { resume, restart, skip, mainMenu, quit };

  std::span<const Entry> entries() const;
  std::string textOf(Entry entry) const;
  void choose(Entry entry);
  void skipStage();

  int slotstate_ = 0;  ///< The cursor.
  int partest_ = 1;    ///< The expert target.
  int canskipleft_ = 0;
};

/// oPauseController2: opens oPauseMenu, whose RETURN TO GAME is the only way back.
class EndlessPause : public OldPause {
 public:
  void create() override;
  void step() override;

  bool pauserelease = false;  ///< Resume at the end of this step.
};

/// oPauseFlash: for two steps, keeps the creatures from taking an action button as pressed.
class PauseFlash : public Object {
 public:
  void step() override {
    if (--timer_ <= 0) destroy();
  }

 private:
  int timer_ = 2;
};

}  // namespace kablumers
