#pragma once

#include "route/search/effort.h"

namespace kablumers::route {

/// Up to about `quota` blasts and blocks worth trying: those that look best by the effort, and
/// those that reach farthest from the last one, both spread over the stage.
std::vector<Leg> promisingActions(const Situation& situation, const Effort& effort, int quota,
                                  Random& random);

/// The walks that cost no creature and may matter: onto a button, to a loose gem, under a held one.
std::vector<Leg> usefulWalks(const Situation& situation);

}  // namespace kablumers::route
