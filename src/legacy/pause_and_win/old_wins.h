#pragma once

#include "flow/clear/clear_results.h"
#include "foundation/input_reader.h"

namespace kablumers {

/// oWinHelper: a sketch of the stage clear's pan and tally, on view 0. It saves nothing, knows
/// three colours, and shows two of its own counters.
class WinSketch : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  /// The numbers are shown on the screen.
  enum class State { aiming = 1, panning = 3, tallying = 5 };

  void aim();
  void pan();
  void tally();
  void drawTally(Canvas& canvas, Point corner) const;

  InputFlags input_;
  State state_ = State::aiming;
  Point panStart_;
  Point panWay_;
  int totaltestframes_ = 0;  ///< The moves of the whole pan.
  int newtimer_ = 0;         ///< Those still to make.

  std::vector<std::string_view> figures_;
  std::size_t countdown_ = 0;  ///< How many of them show.
  int remaining_ = 0;
  ClearResults results_;
  int timer_ = 0;
};

/// oWinObjectICEBACKUP: the first stage clear. It shows one line, notes the progress and goes on.
class PlainWin : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  int timer_ = 36;
};

}  // namespace kablumers
