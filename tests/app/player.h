#pragma once

#include <string>
#include <vector>

#include "flow/stages/stage_id.h"
#include "support/touch_game.h"

namespace kablumers {

/// Someone who has only the screen, a finger and the keys. Each deed throws std::runtime_error if
/// the game does not answer as it should.
class Player : public TouchGame {
 public:
  using TouchGame::TouchGame;

  void waitFor(Room target);
  /// Waits for the touch title and taps one of its buttons.
  void choose(Kind button);
  /// On a stage list: drags it until the stage shows, selects the stage and starts it.
  void pickFromList(int number);
  /// Turns the page of every notice, sits through the title card, and is then in that stage.
  void arriveAt(StageId stage);
  /// Plays a stage from its title card until the tally has been left.
  void clear(StageId stage);
  /// Reads the notices and watches a mode's ending for a while, then leaves it.
  void watchEnding(Room ending);

  /// The headline of every notice so far.
  std::vector<std::string> notices;

 private:
  void passChangeRoom();
};

}  // namespace kablumers
