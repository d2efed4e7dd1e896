#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// A little smaller than the pictures, so that a graze is forgiven.
inline constexpr Box kSpikeBox{2, 6, 12, 10};
inline constexpr Box kSpikeRightBox{0, 2, 10, 12};

void addSpikes(ObjectRegistry& objects);

}  // namespace kablumers
