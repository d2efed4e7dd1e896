#pragma once

#include "engine/draw_list.h"

namespace kablumers {

/// The part of the shown canvas to draw anew: outside it the two frames have the same pixels.
Box damageBetween(const DrawList& before, const DrawList& after);

}  // namespace kablumers
