#pragma once

#include "engine/content.h"
#include "route/model/plan.h"
#include "route/model/plane.h"
#include "route/proof/key_script.h"

namespace kablumers::route {

/// A leg that cannot be played at its cell is played at the nearest one up to this many cells off.
inline constexpr int kCellTolerance = 2;

/// The way that a creature went in one leg.
struct Trail {
  CreatureColour colour;
  std::vector<Point> positions;
};

/// What came of playing a plan in the real game.
struct Proof {
  std::string failure;             ///< Empty if the whole plan was played.
  std::vector<std::string> notes;  ///< Legs that were moved, or that take a perfect jump.
  Plan played;                     ///< The legs that were, with the cells at which they were.
  KeyScript keys;
  std::vector<Trail> trails;
  bool cleared = false;
  int creaturesLeft = 0;

  std::optional<Leg> failedLeg;
  Plane reachable;  ///< In the leg that failed.

  bool holds() const { return failure.empty(); }
  bool clears() const { return holds() && cleared; }
};

/// Finds the keys for a plan, playing it leg by leg in portrait, and then replays them in landscape
/// with another seed.
Proof prove(const Content& content, const Stage& stage, const Plan& plan,
            Precision precision = Precision::comfortable);

}  // namespace kablumers::route
