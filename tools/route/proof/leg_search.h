#pragma once

#include "route/model/plan.h"
#include "route/proof/compass.h"
#include "route/proof/course.h"

namespace kablumers::route {

/// The keys of one leg.
struct LegKeys {
  std::vector<Keys> steps;  ///< Up to the moment before the blast or block is pressed.
  Point cell;               ///< Where the leg ends.
};

/// Searches over the game's own movement for keys that take a creature from rest to the end of the
/// leg. If it finds none, it gives the keys to the nearest cell at which the deed could be done. A
/// creature that goes to a cell stands inside its square, or with `toTheSpot` at the very pixel at
/// which the coarse model has it wait (waitingSpot()).
std::optional<LegKeys> findLegKeys(Course& course, const Compass& compass, const Leg& leg,
                                   const Box& goal, Point start, const View& camera,
                                   bool toTheSpot);

/// The number of cells between two, across plus down.
inline int cellsBetween(Point from, Point to) {
  return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

}  // namespace kablumers::route
