#pragma once

#include "frontend/keyboard/stage_boxes.h"

namespace kablumers {

/// oGemTitleScreenObject: the twelve gem stages, above a line about the selected one.
class GemGrid : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  bool holdoff = false;         ///< It is sliding away and takes no more input.
  bool fadingToExtend = false;  ///< A white fade, not the logo, will change the room.

 private:
  void steer();
  std::string describeSelection() const;

  InputFlags input_;
  StageBoxes boxes_{.mode = GameMode::gem,
                    .columns = 4,
                    .origin = {80, 120},
                    .spacing = {44, 26},
                    .openBox = "sGemsClearedBox",
                    .selectedOpenBox = "sGemsClearedBoxHighlight"};
  bool testextend_ = false;  ///< The extend mode is open.
  int holdoffcounter_ = 0;   ///< How far it has slid down.
};

/// oGemTitle: the logo. It slides in, brings the grid, and slides out again when the grid is left.
class GemLogo : public Object {
 public:
  void create() override;
  void step() override;

 private:
  enum class State { slidingIn, waiting, slidingOut, leaving };

  void slideIn();

  State state_ = State::slidingIn;
  int origy_ = 0;  ///< Where it was placed.
  Handle<GemGrid> grid_;
};

}  // namespace kablumers
