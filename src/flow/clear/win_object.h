#pragma once

#include "flow/clear/clear_tally.h"
#include "foundation/input_reader.h"

namespace kablumers {

/// oWinObject: the stage clear. It saves the results at once, closes an iris on the goal, pans
/// there, shows the tally, and on a press goes on to the next stage.
class WinObject : public Object {
 public:
  void create() override;
  void inputEvents() override;
  void step() override;
  void endStep() override;
  void draw(Canvas& canvas) override;

 private:
  enum class State { closingIris, panning, tallying };

  void saveResults();
  void followGoal();
  void closeIris();
  void pan();
  void startTally(int clock);
  /// A press completes the tally, or leaves a complete one.
  void acknowledge();

  InputFlags input_;
  State state_ = State::closingIris;
  int age_ = 0;  ///< In steps.
  Point panStart_;
  Point panTarget_;
  int panMoves_ = 0;
  ClearTally tally_;
  bool leaving_ = false;
};

}  // namespace kablumers
