#include "route/model/reach.h"

#include <utility>

namespace kablumers::route {
namespace {

/// The spots at which a creature, three spots wide, would overlap these half cells.
Lane spotsOverlapping(const Lane& terrain) { return terrain.spreadLeft().spreadLeft(); }

/// Walks and jumps from every spot at which it lands, a whole row of spots at a time.
class Flood {
 public:
  Flood(const Space& space, Skill skill)
      : space_(space),
        skill_(skill),
        rows_(space.open.rows()),
        reach_{Plane(rows_), Plane(rows_)},
        landed_(rows_),
        flown_(rows_ * kFlightCount) {}

  Reach from(Point spot) && {
    fly(Flight::plunge5, spot.y, Lane::span(spot.x, spot.x + 1));
    while (!rowsLandedOn_.empty()) {
      const int row = rowsLandedOn_.back();
      rowsLandedOn_.pop_back();
      fly(Flight::takeOff, row, walk(row));
    }
    return std::move(reach_);
  }

 private:
  /// Spreads the new landings of a row along their floors, and returns the spots gained.
  Lane walk(int row) {
    Lane gained;
    std::exchange(landed_[row], {}).forEach([&](int start) {
      if (gained[start]) return;
      int first = start;
      int end = start + 1;
      while (space_.floor[row][first - 1]) --first;
      while (space_.floor[row][end]) ++end;
      gained |= Lane::span(first, end);
    });
    reach_.ground[row] |= gained;
    return gained;
  }

  void land(int row, const Lane& spots) {
    const Lane landings = (spots & space_.floor[row]).without(reach_.ground[row]);
    if (!landings.any()) return;
    if (!landed_[row].any()) rowsLandedOn_.push_back(row);
    landed_[row] |= landings;
  }

  void fly(Flight flight, int row, Lane spots) {
    while (space_.open.hasRow(row)) {
      const FlightRule& rule = ruleOf(flight);
      spots = spots & space_.open[row];
      for (int step = driftOf(flight, skill_); step > 0; --step) {
        spots = spots.spread() & space_.open[row];
      }
      Lane& flown = flown_[row * kFlightCount + static_cast<int>(flight)];
      spots = spots.without(flown);
      if (!spots.any()) return;
      flown |= spots;
      reach_.air[row] |= spots;
      land(row, spots);
      if (rule.mayTurn) fly(Flight::turn, row, spots);
      flight = rule.next;
      row += ruleOf(flight).rowChange;
    }
  }

  const Space& space_;
  Skill skill_;
  int rows_;
  Reach reach_;
  Plane landed_;  ///< Landings that have not been walked from yet.
  Plane flown_;   ///< By row and part of the flight.
  std::vector<int> rowsLandedOn_;
};

}  // namespace

Space::Space(const Plane& solid, const Plane& deadlySpots, int roomWidth)
    : open(solid.rows()), floor(solid.rows()) {
  const Lane inRoom = Lane::span(0, (roomWidth - kCreatureBox.width) / kSpotWidth + 1);
  for (int row = 0; row + 1 < solid.rows(); ++row) {
    open[row] = inRoom.without(spotsOverlapping(solid[row] | solid[row + 1]) | deadlySpots[row]);
    if (solid.hasRow(row + 2)) floor[row] = open[row] & spotsOverlapping(solid[row + 2]);
  }
}

Reach reachFrom(const Space& space, Point spot, Skill skill) {
  return Flood(space, skill).from(spot);
}

Point waitingSpot(const Space& space, const Plane& grazing, Point cell) {
  const Point left = leftSpotOf(cell);
  return space.floor.has(left) && !grazing.has(left) ? left : left + kRight;
}

}  // namespace kablumers::route
