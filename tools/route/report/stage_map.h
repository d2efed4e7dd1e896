#pragma once

#include "route/proof/prover.h"
#include "route/report/drawing.h"

namespace kablumers::route {

/// The whole stage with a ruler, the route and its numbered actions, and, if a leg failed, what was
/// within its reach.
Drawing drawRoute(const Stage& stage, const Proof& proof);

/// Stages side by side, small, each under its name.
Drawing drawSheet(const std::vector<Stage>& stages);

}  // namespace kablumers::route
