#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/stages/stage.h"

namespace kablumers::route {

enum class Deed { blast, block, go, goal, wait, stage };

/// One line of a plan.
struct Leg {
  Deed deed = Deed::goal;
  std::optional<CreatureColour> colour;  ///< Without one, any creature may go to the goal.
  Point cell;
  int steps = 0;  ///< To wait.
  StageId stage;  ///< To enter.

  bool spendsCreature() const { return deed == Deed::blast || deed == Deed::block; }
  std::string text() const;
  bool operator==(const Leg&) const = default;
};

/// What each creature does, in order, without the keys.
using Plan = std::vector<Leg>;

/// How many creatures the plan spends.
int costOf(const Plan& plan);

/// Throws std::runtime_error with a line "FILE:LINE:COLUMN: what" for each faulty line.
Plan parsePlan(std::string_view text, const std::string& file);
std::string printPlan(const Plan& plan);

/// What a colour can do.
struct Powers {
  int blastReach;  ///< Pixels beyond its own 16 px square; 0 if it cannot blast.
  bool blocks;
};

inline constexpr std::array<Powers, kCreatureColourCount> kPowers{
    {{24, false}, {40, false}, {24, true}, {0, true}, {0, true}}};
inline constexpr std::array kColours{CreatureColour::red, CreatureColour::pink,
                                     CreatureColour::green, CreatureColour::blue,
                                     CreatureColour::deepBlue};

}  // namespace kablumers::route
