#pragma once

#include <vector>

#include "engine/canvas.h"
#include "flow/clear/clear_results.h"
#include "foundation/globals.h"
#include "play/creatures/creature_colour.h"

namespace kablumers {

class Game;

/// The creatures that the stage still has, by colour; one red one without a stage controller.
std::vector<CreatureColour> creaturesLeft(const Game& game);

/// The results of a clear, shown one after another as a clock rises.
class ClearTally {
 public:
  static constexpr int kLastItem = 42;  ///< The clock at which everything shows.

  ClearTally() = default;
  ClearTally(std::vector<CreatureColour> creatures, const ClearResults& results)
      : creatures_(std::move(creatures)), results_(results) {}

  void startAt(int clock) { clock_ = clock; }
  void tick() { ++clock_; }
  /// Adds the next icon if they are due, and holds the clock back while more are to come.
  void countIn();

  bool finished() const { return clock_ >= kLastItem; }
  void skipToEnd() { clock_ = kLastItem; }

  void draw(Canvas& canvas, const Globals& global, Point viewCorner) const;

 private:
  void drawIcons(Canvas& canvas, Graphics graphics, Point first) const;

  std::vector<CreatureColour> creatures_;
  ClearResults results_;
  int clock_ = 0;
  std::size_t iconsShown_ = 0;
};

}  // namespace kablumers
