#pragma once

#include "foundation/save/progress.h"
#include "frontend/touch/touch_button.h"

namespace kablumers {

/// One stage of a list: a first tap selects it, and a second starts it.
class StageButton : public TouchButton {
 public:
  /// The second frame of `beaten` marks an expert clear.
  StageButton(Kind list, std::string_view unbeaten, std::string_view beaten)
      : list_(list), unbeaten_(unbeaten), beaten_(beaten) {}

  void create() override { standFor(leveldoer_, {}); }
  void inputEvents() override;
  void step() override;
  void draw(Canvas& canvas) override;

  void standFor(int level, const StageProgress& progress);

 private:
  bool selected() const { return global().level == leveldoer_; }

  Kind list_;
  std::string_view unbeaten_;
  std::string_view beaten_;
  int leveldoer_ = 1;  ///< The stage's number.
  bool locked_ = true;
  int alphadraw_ = 0;  ///< Steps of white flash that are left.
};

}  // namespace kablumers
