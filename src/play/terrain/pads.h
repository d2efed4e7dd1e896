#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// Adds the start pads, the start panel and the no-block zones over them.
void addPads(ObjectRegistry& objects);

}  // namespace kablumers
