#pragma once

#include "foundation/input_reader.h"

namespace kablumers {

/// oPauseMenu: puts an older settings file into force and shows it. Its cursor moves over three
/// places below INPUT METHOD, which do nothing, and its last two rows: JUMP on QUIT GAME ends the
/// game, and on RETURN TO GAME lifts the pause that opened the menu.
class GameMenu : public Object {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

 private:
  void act();

  InputFlags input_;
  Point corner_;
  std::string text_;
  int index_ = 15;  ///< The cursor, which comes into range in the second step.
  bool delayed_ = true;
};

}  // namespace kablumers
