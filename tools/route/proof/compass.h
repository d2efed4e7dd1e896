#pragma once

#include "route/model/cost_field.h"
#include "route/model/reach.h"

namespace kablumers::route {

/// About how many steps a body is from its target, by the coarse model. It steers the exact search.
class Compass {
 public:
  /// `targets` are spots within `reach`; with `landing` they count only when stood on.
  Compass(const Space& space, const Reach& reach, const std::vector<Point>& targets, bool landing);

  /// Nothing where the model knows of no way.
  std::optional<int> stepsFrom(const Body& body) const;

 private:
  int nodeOf(Point spot, Flight flight) const;
  /// A creature that leaves this part of its flight at `spot` has `cost` steps to go.
  void offerExit(Point spot, Flight flight, int cost);
  void offerLanding(Point spot, int cost);
  void spreadFrom(int node);

  const Space& space_;
  const Reach& reach_;
  CostField steps_;
};

}  // namespace kablumers::route
