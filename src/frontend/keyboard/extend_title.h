#pragma once

#include "foundation/input_reader.h"
#include "foundation/save/progress.h"

namespace kablumers {

/// oKablumerExtendTitle: the eight extend stages in a row, with EXIT below them.
class ExtendTitle : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  void sweep();
  void steerStages();
  void steerExit();
  void fadeToTitle();
  void drawTile(Canvas& canvas, int stage) const;

  InputFlags input_;
  std::vector<StageProgress> stages_;
  bool onExit_ = false;
  int levelstate_ = 1;  ///< The selected stage.
  int highestreached_ = 1;
  int flourishtimer_ = 60;  ///< Steps until the gleam next crosses the logo.
  int flourishcross_ = 0;   ///< The gleam's x.
};

}  // namespace kablumers
