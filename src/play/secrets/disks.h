#pragma once

#include "engine/object_registry.h"

namespace kablumers {

/// Adds the four hidden disks, each of which makes a graphics mode free.
void addDisks(ObjectRegistry& objects);

}  // namespace kablumers
