#pragma once

#include "engine/random.h"
#include "route/model/cost_field.h"
#include "route/search/situation.h"

namespace kablumers::route {

/// What one pass of the search believes. Costs are for one cell, and a creature is worth about 60.
struct Temper {
  int dig = 20;
  int climb = 15;  ///< Upward, higher above the floor than a jump.
  int glide = 5;   ///< Sideways, as high.
  int spike = 20;
  int beam = 60;
  bool wantsSwitch = false;
  bool wantsButtons = false;

  /// Other beliefs, so that the next pass overlooks other things.
  static Temper drawn(Random& random);
};

/// The errands still to be run before the goal, a bit for each.
unsigned errandsOf(const Board& board, const Temper& temper);

/// A guess, for every cell of a board, at the effort of getting from it to the nearest errand or,
/// after the last, to the goal: through blocks and air as well as along floors.
class Effort {
 public:
  Effort(const Board& board, const Temper& temper);

  int at(Point cell) const;

  struct Outlook {
    int effort;
    Point front;  ///< The cell within reach from which the effort is least.
  };
  /// How good a situation with the same errands looks.
  Outlook outlook(const Situation& situation) const;

 private:
  /// What a creature finds with its top-left at a cell.
  struct Place {
    bool closed = false;
    bool breakable = false;
    bool high = false;  ///< No floor within a jump below.
    int danger = 0;
  };

  void survey(const Board& board, const Temper& temper);
  void spread(const Temper& temper);
  int indexAt(Point cell) const { return cell.y * cells_.width + cell.x; }

  Box cells_;
  int errands_;
  std::vector<Place> places_;
  CostField costs_;
  std::vector<Point> cheapestFirst_;
};

}  // namespace kablumers::route
