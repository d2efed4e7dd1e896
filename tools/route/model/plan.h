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

constexpr bool canBlast(CreatureColour colour) { return kindsOf(colour).blast.has_value(); }
constexpr bool canBlock(CreatureColour colour) { return kindsOf(colour).block.has_value(); }

}  // namespace kablumers::route
