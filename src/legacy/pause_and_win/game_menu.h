#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// oPauseMenu: puts an older settings file into force and shows it. Its cursor moves, but none of
/// its rows does anything.
class GameMenu : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  InputFlags input_;
  Point corner_;
  std::string text_;
  int index_ = 15;  ///< The cursor, which comes into range in the second step.
  bool delayed_ = true;
};

}  // namespace kablumers
