#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// A gem's box: it lies within the holder's tile when the gem appears 2 px above that.
inline constexpr Box kGemBox{2, 2, 12, 14};

/// Adds the gem, its holders and the flash of the gem goal's slots.
void addGems(ObjectRegistry& objects);

}  // namespace kablumers
