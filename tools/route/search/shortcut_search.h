#pragma once

#include "route/model/flight.h"
#include "route/model/layout.h"
#include "route/model/plan.h"

namespace kablumers::route {

struct SearchOrders {
  Skill skill = Skill::perfect;
  /// About a second's work for each. It is counted, not timed, so results can be repeated.
  int effort = 1;
  Plan guide;                  ///< A known route, each part of which the search tries to better.
  std::vector<Point> shunned;  ///< Cells at which not to act.
};

/// The cheapest clears that a beam search over action cells finds in the coarse model, cheapest
/// first.
std::vector<Plan> searchRoutes(const Layout& layout, const SearchOrders& orders);

}  // namespace kablumers::route
