#pragma once

#include "frontend/keyboard/stage_boxes.h"

namespace kablumers {

/// oNewLevelSelect: the eighty normal stages, beside a panel about the selected one.
class StageGrid : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 protected:
  virtual void startSelected();
  /// Where it stands for the view to follow.
  virtual int scrollHeight() const;
  /// `corner` is the view's.
  virtual void drawPanel(Canvas& canvas, Point corner, const StageBoxes::Details& stage) const;

  InputFlags input_;
  StageBoxes boxes_{.mode = GameMode::normal,
                    .columns = 5,
                    .origin = {102, 38},
                    .spacing = {40, 22},
                    .openBox = "sSkipLevelBox",
                    .selectedOpenBox = "sSkipLevelBoxHighlight",
                    .marksSkips = true};
};

}  // namespace kablumers
