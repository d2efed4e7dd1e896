#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// Adds the blocks that creatures turn into, and the mirror block.
void addCreatureBlocks(ObjectRegistry& objects);

}  // namespace kablumers
