#pragma once

#include <array>

#include "engine/enum_name.h"

namespace kablumers::route {

/// How well the coarse model's player jumps.
enum class Skill {
  perfect,  ///< Takes off in the last step that allows it, and passes through waiting creatures.
  modest,   ///< Jumps about 12 px less far, and goes round waiting creatures.
};

/// A jump or a fall, row by row.
enum class Flight {
  takeOff,
  rise1,
  rise2,
  rise3,
  apex,
  descent,
  turn,  ///< After a ceiling, an early release or walking off a ledge.
  drop1,
  drop2,
  plunge1,  ///< At full speed a creature falls five rows in four steps.
  plunge2,
  plunge3,
  plunge4,
  plunge5,
};
inline constexpr int kFlightCount = indexOf(Flight::plunge5) + 1;

struct FlightRule {
  int rowChange;  ///< On entering this part of the flight.
  int steps;      ///< Spent in the row, each worth one spot to either side.
  Flight next;
  bool mayTurn = false;  ///< Flight::turn may follow in place of `next`.
};

/// The path of moveBody() through the rows. It leaves out inertia, so it never underrates a jump.
inline constexpr std::array<FlightRule, kFlightCount> kFlightRules{{
    {0, 2, Flight::rise1, true},
    {-1, 1, Flight::rise2, true},
    {-1, 2, Flight::rise3, true},
    {-1, 2, Flight::apex, true},
    {-1, 7, Flight::descent},
    {1, 1, Flight::plunge1},
    {0, 2, Flight::drop1},
    {1, 2, Flight::drop2},
    {1, 2, Flight::plunge3},
    {1, 1, Flight::plunge2},
    {1, 1, Flight::plunge3},
    {1, 1, Flight::plunge4},
    {1, 1, Flight::plunge5},
    {1, 0, Flight::plunge1},
}};

constexpr const FlightRule& ruleOf(Flight flight) { return kFlightRules[indexOf(flight)]; }

/// How many spots to either side a player gets in this part of a flight.
constexpr int driftOf(Flight flight, Skill skill) {
  const int steps = ruleOf(flight).steps;
  if (skill == Skill::perfect) return steps;
  if (flight == Flight::takeOff) return 0;
  return flight == Flight::apex || flight == Flight::turn ? steps - 1 : steps;
}

}  // namespace kablumers::route
