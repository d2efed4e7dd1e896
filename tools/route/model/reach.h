#pragma once

#include "route/model/flight.h"
#include "route/model/plane.h"

namespace kablumers::route {

/// Where a creature may be in some terrain.
struct Space {
  Space(const Plane& solid, const Plane& deadlySpots, int roomWidth);

  Plane open;   ///< The spots at which it fits and lives.
  Plane floor;  ///< Those of them at which it stands.
};

/// Where a creature can get to without acting.
struct Reach {
  Plane air;     ///< Every spot that it can pass, if only on its way to its death.
  Plane ground;  ///< Those at which it can stand.
};

Reach reachFrom(const Space& space, Point spot, Skill skill);

/// Where a creature that goes to a cell waits: at the cell's left spot if it can stand there, clear
/// of the spots that graze a hazard, or else at the right one.
Point waitingSpot(const Space& space, const Plane& grazing, Point cell);

}  // namespace kablumers::route
