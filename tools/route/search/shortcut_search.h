#pragma once

#include "route/model/layout.h"
#include "route/model/plan.h"
#include "route/model/flight.h"

namespace kablumers::route {

/// The cheapest clears that a beam search over action cells finds in the coarse model, cheapest
/// first. `guide` is a known route, or empty; the search also tries to improve on each part of it.
/// The time taken grows with `effort`: about a second for 1. The result depends on nothing else.
std::vector<Plan> searchRoutes(const Layout& layout, const Plan& guide, Skill skill, int effort);

}  // namespace kablumers::route
