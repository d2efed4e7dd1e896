#pragma once

#include <optional>

#include "foundation/globals.h"

namespace kablumers {

/// 80 normal, 12 gem and 8 extend stages; none in any other mode.
int stageCount(GameMode mode);

/// How many creatures must be left for an expert clear of a stage, if the game has that stage.
std::optional<int> expertTarget(GameMode mode, int level);

/// Sets `partest` to the current stage's expert target, or leaves it alone when there is none.
void scr_parload(const Globals& global, int& partest);

}  // namespace kablumers
