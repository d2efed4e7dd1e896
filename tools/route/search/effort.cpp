/*
 * Estimates how far a board is from its next errands, or from the goal once none is pending, by
 * spreading costs backwards from those cells. The constructor does all the work in order: it
 * surveys what a creature meets at each cell, offers the targets at cost 0, then spreads.
 * outlook() only reads the result, so one Effort can rate many situations as long as their errands
 * are the same. The temper sets the prices and decides whether switches and buttons count as
 * errands.
 */
#include "route/search/effort.h"

namespace kablumers::route {
namespace {

constexpr int kErrandEffort = 240;
// The ceiling for an effort, also given to cells off the board.
constexpr int kHopeless = 100'000;
constexpr int kJumpRows = 4;
/// Multiplies the cost of what no colour that is left can do.
constexpr int kWithoutTheMeans = 6;

/// Calls `visit(pending, cells...)` for every errand of the stage, always in the same order.
template <class Visit>
void forEachErrand(const Board& board, const Temper& temper, Visit visit) {
  for (const Board::Gem& gem : board.gems()) {
    // A gem gives two errands, so that freeing it already counts as progress: both are pending
    // while it is held, one when it is out, none once it is taken.
    visit(gem.state == Board::Gem::held, cellAt(gem.box.corner()));
    visit(gem.state != Board::Gem::taken, cellAt(gem.box.corner()));
  }
  for (const Box& redSwitch : board.layout().switches) {
    // A blast reaches it from any side, and through steel.
    constexpr int kBlastCells = 4;
    const bool pending = temper.wantsSwitch && !board.switched();
    const Point at = cellAt(redSwitch.corner());
    visit(pending, at + kUp * kBlastCells, at + kDown * kBlastCells, at + kLeft * kBlastCells,
          at + kRight * kBlastCells);
  }
  for (const Layout::Button& button : board.layout().buttons) {
    // Two rows up, because a cell stands for the top-left of a creature two cells high, here
    // standing on the button.
    visit(temper.wantsButtons && !board.held(button.circuit),
          cellAt(button.area.corner()) + kUp * 2);
  }
}

/// The temper, with higher costs for what the colours left cannot do.
Temper fitted(Temper temper, const Board& board) {
  const std::vector<CreatureColour> colours = board.colours();
  // With nobody left to blast, a dig cost of 20 becomes 20 * 36 = 720; with nobody left to block,
  // a climb cost of 15 becomes 90.
  if (std::ranges::none_of(colours, canBlast)) temper.dig *= kWithoutTheMeans * kWithoutTheMeans;
  if (std::ranges::none_of(colours, canBlock)) temper.climb *= kWithoutTheMeans;
  return temper;
}

}  // namespace

Temper Temper::drawn(Random& random) {
  Temper temper;
  // Each cost lands between half and double its default, so 10 to 40 for a dig of 20. The order of
  // the list decides which draw goes to which cost.
  for (int* cost : {&temper.dig, &temper.climb, &temper.glide, &temper.spike, &temper.beam}) {
    *cost = random.whole(*cost / 2, *cost * 2);
  }
  temper.wantsSwitch = random.whole(0, 1) == 1;
  temper.wantsButtons = random.whole(0, 1) == 1;
  return temper;
}

unsigned errandsOf(const Board& board, const Temper& temper) {
  unsigned errands = 0;
  // Errands that are not pending still take up a bit, so a bit keeps its meaning as the board
  // changes. A lone gem on a stage without switches or buttons goes from 3 when held to 1 when out
  // and 0 when taken.
  forEachErrand(board, temper, [&](bool pending, auto...) { errands = errands * 2 + pending; });
  return errands;
}

// The cells are one fewer each way than the board has, since a creature's top-left cannot be in
// the last column or row. Targets outside them are dropped.
Effort::Effort(const Board& board, const Temper& temper)
    : cells_{0, 0, board.layout().columns() - 1, board.layout().rows() - 1},
      errands_(std::popcount(errandsOf(board, temper))),
      places_(cells_.width * cells_.height),
      costs_(cells_.width * cells_.height) {
  survey(board, temper);
  const auto aimAt = [&](Point cell) {
    if (cells_.contains(cell)) costs_.offer(indexAt(cell), 0);
  };
  forEachErrand(board, temper, [&](bool pending, auto... cells) {
    if (pending) (aimAt(cells), ...);
  });
  if (errands_ == 0) {
    for (const Point spot : spotsOnTopOf(board.layout().goal)) aimAt(cellOf(spot));
  }
  spread(fitted(temper, board));
}

void Effort::survey(const Board& board, const Temper& temper) {
  // Beams are judged for the first colour left, so the board must still have one.
  const Plane deadly = board.deadlyFor(board.colours().front());
  const Plane& spikes = board.layout().deadly;
  std::vector<int> rowsToFloor(cells_.width, kJumpRows + 1);
  // From the bottom up, as each row's distance to the floor builds on the row below.
  for (int row = cells_.height - 1; row >= 0; --row) {
    const auto squaresOn = [&](const Plane& terrain) {
      // Merges the two rows that a creature fills and spreads them left, so that the bit at its
      // left spot tells whether its square meets the terrain.
      return (terrain[row] | terrain[row + 1]).spreadLeft().spreadLeft();
    };
    const Lane closed = squaresOn(board.fixed());
    const Lane breakable = squaresOn(board.breakable());
    for (int column = 0; column < cells_.width; ++column) {
      const Point spot = leftSpotOf({column, row});
      Place& place = places_[indexAt({column, row})];
      place.closed = closed[spot.x];
      place.breakable = breakable[spot.x];
      place.danger = spikes.has(spot) ? temper.spike : deadly.has(spot) ? temper.beam : 0;
      int& above = rowsToFloor[column];
      // Blocked cells give -1, so the cell above counts 0 and stands on them. If row 10 is
      // blocked, row 9 has 0 and row 5 has 4, the first that is high. Spikes are no floor: they
      // restart the count at 5, so the cells over them are high.
      above = place.closed || place.breakable ? -1 : spikes.has(spot) ? kJumpRows + 1 : above + 1;
      place.high = above >= kJumpRows;
    }
  }
}

void Effort::spread(const Temper& temper) {
  // Cells settle from the cheapest up, which gives cheapestFirst_ the order that outlook() relies
  // on.
  while (const std::optional<int> node = costs_.settleNext()) {
    const Point cell{*node % cells_.width, *node / cells_.width};
    cheapestFirst_.push_back(cell);
    const Place& entered = places_[*node];
    // The price of entering this cell, charged to the neighbours that a creature would come from.
    // A breakable cell without danger costs 1 + 20 at the default dig.
    const int cost = costs_[*node] + 1 + entered.danger + (entered.breakable ? temper.dig : 0);
    for (const Point move : {kLeft, kRight, kUp, kDown}) {
      const Point from = cell - move;
      if (!cells_.contains(from) || places_[indexAt(from)].closed) continue;
      // Falling is free of the extra charge. Going up into a breakable cell pays it even near the
      // floor: 1 + 20 to dig and 15 to climb make 36 by default.
      const bool aloft =
          (places_[indexAt(from)].high && move != kDown) || (entered.breakable && move == kUp);
      costs_.offer(indexAt(from), cost + (!aloft ? 0 : move == kUp ? temper.climb : temper.glide));
    }
  }
}

int Effort::at(Point cell) const {
  return cells_.contains(cell) ? std::min(costs_[indexAt(cell)], kHopeless) : kHopeless;
}

Effort::Outlook Effort::outlook(const Situation& situation) const {
  // The leading colour counts most, but the others' progress is worth something too.
  constexpr int kLeaderWeight = 4;
  Outlook best{kHopeless};
  int sum = 0;
  const std::vector<CreatureColour> colours = situation.board().colours();
  for (const CreatureColour colour : colours) {
    const Plane& air = situation.reach(colour).air;
    // The first hit in this order is the colour's cheapest cell, so the search can stop there.
    const auto front =
        std::ranges::find_if(cheapestFirst_, [&](Point cell) { return air.hasCell(cell); });
    if (front == cheapestFirst_.end()) continue;
    sum += at(*front);
    if (at(*front) < best.effort) best = {at(*front), *front};
  }
  const int mean = sum / static_cast<int>(colours.size());
  // With efforts of 10 and 40 and one errand pending, the mean is 25 and the result (10 * 4 + 25)
  // / 5 + 240 = 253. The charge for each errand makes finishing one usually outweigh the longer
  // way to the next.
  best.effort =
      (best.effort * kLeaderWeight + mean) / (kLeaderWeight + 1) + errands_ * kErrandEffort;
  return best;
}

}  // namespace kablumers::route
