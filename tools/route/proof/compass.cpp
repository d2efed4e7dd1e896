/*
 * Measures distances backwards, from the targets to every spot and part of a flight that can lead
 * there. The constructor seeds the targets at cost 0 and spreads until nothing is left to settle;
 * after that `stepsFrom` only looks a body up. The space and the reach are held by reference and
 * must outlive the compass.
 */
#include "route/proof/compass.h"

namespace kablumers::route {
namespace {

Flight flightOf(const Body& body) {
  struct Band {
    double above;
    Flight flight;
  };
  static constexpr Band kRising[] = {
      {6, Flight::rise1}, {4.5, Flight::rise2}, {3, Flight::rise3}, {0, Flight::apex}};
  static constexpr Band kFalling[] = {
      {7.5, Flight::plunge1}, {5.5, Flight::drop2}, {3.5, Flight::drop1}, {0, Flight::turn}};
  if (!body.jumping && body.yescanjump) return Flight::takeOff;
  // Limits fall, so the first one exceeded wins: a jumping body with `vvel` 5 fails 6, passes 4.5
  // and is in rise2.
  for (const Band& band : body.jumping ? kRising : kFalling) {
    if (body.vvel > band.above) return band.flight;
  }
  return Flight::turn;
}

}  // namespace

Compass::Compass(const Space& space, const Reach& reach, const std::vector<Point>& targets,
                 bool landing)
    : space_(space), reach_(reach), steps_(reach.air.rows() * Lane::kBits * kFlightCount) {
  for (const Point spot : targets) {
    if (!landing || space.floor.has(spot)) offerLanding(spot, 0);
  }
  while (const std::optional<int> node = steps_.settleNext()) spreadFrom(*node);
}

std::optional<int> Compass::stepsFrom(const Body& body) const {
  const Point spot = spotOf(body);
  // Also guards the index, since a spot outside the plane is never in `air`.
  if (!reach_.air.has(spot)) return std::nullopt;
  const int steps = steps_[nodeOf(spot, flightOf(body))];
  return steps == CostField::kUnreached ? std::nullopt : std::optional(steps);
}

int Compass::nodeOf(Point spot, Flight flight) const {
  return (spot.y * Lane::kBits + spot.x) * kFlightCount + static_cast<int>(flight);
}

// Every spot from which drifting sideways could end here is offered, one step dearer per spot.
// Drift stops at the first spot out of reach, so it never crosses a wall.
void Compass::offerExit(Point spot, Flight flight, int cost) {
  for (const Point side : {kLeft, kRight}) {
    for (int steps = 0; steps <= ruleOf(flight).steps; ++steps) {
      if (!reach_.air.has(spot + side * steps)) break;
      steps_.offer(nodeOf(spot + side * steps, flight), cost + steps);
    }
  }
}

void Compass::offerLanding(Point spot, int cost) {
  for (int flight = 0; flight < kFlightCount; ++flight) offerExit(spot, Flight{flight}, cost);
}

void Compass::spreadFrom(int node) {
  const Flight flight{node % kFlightCount};
  const Point spot{node / kFlightCount % Lane::kBits, node / kFlightCount / Lane::kBits};
  const int cost = steps_[node];
  // A floor spot can be reached by landing from any part of a flight. Take-off is among them,
  // which chains walks of any length.
  if (flight == Flight::takeOff && space_.floor.has(spot)) offerLanding(spot, cost);
  for (int index = 0; index < kFlightCount; ++index) {
    const FlightRule& before = kFlightRules[index];
    if (before.next == flight || (before.mayTurn && flight == Flight::turn)) {
      // A row change happens on entering a part, so going back undoes it: rise1 moves up one row,
      // so its take-off lies one row lower.
      offerExit(spot + kUp * ruleOf(flight).rowChange, Flight{index}, cost + 1);
    }
  }
}

}  // namespace kablumers::route
