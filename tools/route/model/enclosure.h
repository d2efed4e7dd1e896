#pragma once

#include <optional>

#include "route/model/layout.h"

namespace kablumers::route {

/// A cell at the room's edge by which a creature might leave it. It assumes the worst: that all
/// that breaks is gone, that hazards spare the creature, and that every block goes into climbing.
std::optional<Point> findLeak(const Layout& layout);

}  // namespace kablumers::route
