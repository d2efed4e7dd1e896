#pragma once

#include "frontend/keyboard/stage_grid.h"

namespace kablumers {

/// oLevelSelectBackup: the stage grid with English texts and totals in place of its pictures.
class TextStageGrid : public StageGrid {
 public:
  void create() override;

 private:
  void startSelected() override;
  int scrollHeight() const override;
  void drawPanel(Canvas& canvas, Point corner, const StageBoxes::Details& stage) const override;

  ClearCounts clears_;
  int coincount_ = 0;
};

/// oLevelSelectObject: picks a stage to practise by its number. P leads to the stage builder.
class PracticePicker : public Object {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  InputFlags input_;
  bool onNumber_ = true;  ///< Otherwise the cursor is on BACK TO TITLE.
  int chosen_ = 1;
  int highest_ = 1;
};

}  // namespace kablumers
