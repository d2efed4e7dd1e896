#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// oUpdateCoinAward: hands over the coins that a save upgrade owes, and announces the gem mode if
/// the upgrade opened it.
class UpdateNotice : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  enum class State { thanks, gap, gemMode };

  InputFlags input_;
  State state_ = State::thanks;
  int gapSteps_ = 3;
};

}  // namespace kablumers
