#pragma once

#include "foundation/input_reader.h"
#include "foundation/save/progress.h"

namespace kablumers {

/// The stages of one mode as rows of numbered boxes, one of them selected.
struct StageBoxes {
  GameMode mode = GameMode::normal;
  int columns = 1;
  Point origin;
  Point spacing;
  std::string_view openBox;
  std::string_view selectedOpenBox;
  bool marksSkips = false;
  int selection = 1;

  /// One move at most; the rows run on into each other, and the ends join.
  void steer(const InputFlags& input);
  /// Whether the selected stage is unlocked. A refusal is heard even with the sounds off.
  bool admit(Game& game) const;
  /// Reads the save file anew, and draws `drop` pixels below the boxes' place.
  void draw(Canvas& canvas, Game& game, int drop = 0) const;

  /// What the screen says of the selected stage.
  struct Details {
    StageProgress progress;
    int partest = 0;  ///< The expert target.
  };
  /// An unlocked stage also becomes the current one, `global.level`.
  Details inspect(Game& game) const;
};

}  // namespace kablumers
