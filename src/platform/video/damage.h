#pragma once

#include "engine/draw_list.h"

namespace kablumers {

/// A box of the shown canvas outside which two frames have the same pixels.
Box damageBetween(const DrawList& before, const DrawList& after);

}  // namespace kablumers
